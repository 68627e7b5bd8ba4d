/*
 * Runs each queued command line either in the build service, as a framed request on its standard
 * input, or in the command processor, and reports each step finished in the order sent. m_steps is
 * the queue, and only its front is ever sent. Service replies, the tools' finish and the service's
 * end all lead to finishFront, which pops the front, emits commandFinished and dispatches the next
 * step. A step goes to the command processor when its line needs the shell, when the service
 * replies U, or when the service is not running.
 */
#include "buildservice.h"

#include "buildpaths.h"
#include "commandprocessor.h"
#include "commandwords.h"

#include "base/messages.h"

#include <unistd.h>

namespace zor {

BuildService::BuildService(CommandProcessor &tools, QObject *parent)
    : StepRunner(parent)
    , m_tools(tools)
{
    // Started by stop(). It kills the service when a cancelled tool sends no X reply in time; an X
    // reply or the service's end stops it.
    m_stopGrace.setSingleShot(true);
    m_stopGrace.setInterval(CommandProcessor::stopGraceMilliseconds);
    connect(&m_stopGrace, &QTimer::timeout, this, [this] { m_service.kill(); });
    connect(&m_service, &QProcess::readyReadStandardOutput, this, &BuildService::readReplies);
    // The JVM's own complaints (the tools' output comes framed on standard output).
    connect(&m_service, &QProcess::readyReadStandardError, this, [this] {
        const QString text = m_serviceErrors.decoder.decode(m_service.readAllStandardError());
        if (!text.isEmpty())
            emit output(text, OutputKind::ErrorOutput);
    });
    connect(&m_service, &QProcess::finished, this, &BuildService::serviceEnded);
    connect(&m_tools, &CommandProcessor::commandFinished, this, &BuildService::toolsFinished);
    connect(&m_tools, &CommandProcessor::output, this,
            [this](const QString &piece, OutputKind kind) {
                // The exchange clears m_echoed at the first echo, so only the one echo that
                // sendToTools marked as already shown is dropped.
                if (kind != OutputKind::Command || !std::exchange(m_echoed, false))
                    emit output(piece, kind);
            });
}

BuildService::~BuildService()
{
    // Disconnected first, so the process ending during teardown calls no slot here. Closing its
    // input lets the service end by itself before it is killed.
    m_service.disconnect(this);
    if (m_service.state() == QProcess::NotRunning)
        return;
    m_service.closeWriteChannel();
    if (!m_service.waitForFinished(CommandProcessor::stopGraceMilliseconds)) {
        m_service.kill();
        m_service.waitForFinished();
    }
}

void BuildService::prepare(const BuildPaths &paths)
{
    const QString launcher = QString::fromStdString(paths.buildService().string());
    const QString javaHome = QString::fromStdString(paths.javaHome().string());
    // A running service is reused only when the launcher, JDK and folder all match. A service that
    // is not running is always started again, which retries a failed start.
    const bool running = m_service.state() != QProcess::NotRunning;
    if (running && launcher == m_launcher && javaHome == m_javaHome &&
        m_service.workingDirectory() == m_tools.folder())
        return;
    if (running) {
        m_service.kill();
        m_service.waitForFinished();
    }
    m_launcher = launcher;
    m_javaHome = javaHome;
    startService();
}

void BuildService::startService()
{
    m_fallbackReason.clear();
    m_replies.clear();
    m_service.setProgram(m_launcher);
    m_service.setWorkingDirectory(m_tools.folder());
    QProcessEnvironment environment = toolEnvironment();
    if (!m_javaHome.isEmpty())
        environment.insert("JAVA_HOME", m_javaHome);
    m_service.setProcessEnvironment(environment);
    // Its own process group: a Ctrl+C meant for this program does not end it.
    m_service.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_service.start();
    if (!m_service.waitForStarted())
        m_fallbackReason =
            QString::fromStdString(message(Msg::BuildServiceCannotStart, m_launcher.toStdString()));
}

qint64 BuildService::processId() const
{
    return m_service.state() == QProcess::Running ? m_service.processId() : 0;
}

int BuildService::send(const QString &commandLine)
{
    const int command = m_lastCommand + 1;
    m_steps.push_back({.command = command, .commandLine = commandLine});
    // Only a step alone in the queue is dispatched here; later ones wait for finishFront. When the
    // command processor refuses the step, it is dropped and its number is not used up.
    if (m_steps.size() == 1 && !dispatch()) {
        m_steps.pop_back();
        return 0;
    }
    m_lastCommand = command;
    return command;
}

// Starts the first step unless it runs already. Returns false when it was to run in the
// command processor, which does not run.
bool BuildService::dispatch()
{
    while (!m_steps.empty() && !m_steps.front().sent) {
        Step &step = m_steps.front();
        if (step.stopAsked) {
            finishFront(stoppedStatus);
            continue;
        }
        step.sent = true;
        const std::optional<QStringList> words = commandWords(step.commandLine, m_tools.folder());
        if (words && m_service.state() != QProcess::NotRunning) {
            // Example: command 3 with the words javac A.java in folder /w gives "R 3 3\n", then
            // "2\n/w", "5\njavac" and "6\nA.java". Each length counts UTF-8 bytes, not characters.
            QByteArray request = "R " + QByteArray::number(step.command) + ' ' +
                                 QByteArray::number(words->size() + 1) + '\n';
            for (const QString &word : QStringList{m_tools.folder()} + *words) {
                const QByteArray bytes = word.toUtf8();
                request += QByteArray::number(bytes.size()) + '\n' + bytes;
            }
            m_service.write(request);
            emit output(step.commandLine + '\n', OutputKind::Command);
            return true;
        }
        return sendToTools(step);
    }
    return true;
}

bool BuildService::sendToTools(Step &step, bool echoed)
{
    if (!m_fallbackReason.isEmpty())
        emit output(std::exchange(m_fallbackReason, {}) + '\n', OutputKind::ErrorOutput);
    // The flag is reset right after the send, because send emits no echo when the processor does
    // not run, and a stale flag would drop a later echo.
    m_echoed = echoed;
    step.toolsCommand = m_tools.send(step.commandLine);
    m_echoed = false;
    return step.toolsCommand != 0;
}

void BuildService::stop()
{
    m_tools.stop();
    for (Step &step : m_steps)
        step.stopAsked = true;
    // A step in the command processor is already ended by m_tools.stop(). A service step is asked
    // to cancel with "C COMMAND", and the grace timer ends the service if the tool lingers.
    if (m_steps.empty() || m_steps.front().toolsCommand != 0)
        return;
    m_service.write("C " + QByteArray::number(m_steps.front().command) + '\n');
    // A tool that does not notice ends with the service.
    if (!m_stopGrace.isActive())
        m_stopGrace.start();
}

// Replies come as lines "KIND COMMAND [FIELD]"; the output kinds are followed by as many bytes
// as their field says.
void BuildService::readReplies()
{
    m_replies += m_service.readAllStandardOutput();
    for (;;) {
        const qsizetype end = m_replies.indexOf('\n');
        if (end < 0)
            return;
        // Example: "O 3 5\nhello" gives kind O, command 3 and five payload bytes. "X 3 0\n" has no
        // payload, and its field 0 is the exit status. An unfinished header or payload waits in
        // m_replies for more bytes.
        const QList<QByteArray> fields = m_replies.first(end).split(' ');
        const char kind = fields[0].isEmpty() ? '?' : fields[0][0];
        const int command = fields.value(1).toInt();
        const qsizetype length = kind == 'O' || kind == 'E' ? fields.value(2).toLongLong() : 0;
        if (m_replies.size() < end + 1 + length)
            return;
        const QByteArray bytes = m_replies.mid(end + 1, length);
        m_replies.remove(0, end + 1 + length);
        reply(kind, command, fields.value(2), bytes);
    }
}

void BuildService::reply(char kind, int command, const QByteArray &field, const QByteArray &bytes)
{
    // Replies for a step that has finished, or that has moved to the command processor, are
    // ignored.
    if (m_steps.empty() || m_steps.front().command != command || m_steps.front().toolsCommand)
        return;
    Step &step = m_steps.front();
    switch (kind) {
    case 'O':
    case 'E': {
        Channel &channel = kind == 'O' ? m_output : m_error;
        const QString text = channel.decoder.decode(bytes);
        if (!text.isEmpty())
            emit output(text, channel.kind);
        break;
    }
    case 'X':
        m_stopGrace.stop();
        finishFront(step.stopAsked ? stoppedStatus : field.toInt());
        break;
    case 'U':
        // The step has been echoed when it was sent to the service.
        if (step.stopAsked)
            finishFront(stoppedStatus);
        else if (!sendToTools(step, true))
            finishFront(endedStatus);
        break;
    default:
        break;
    }
}

void BuildService::serviceEnded()
{
    m_stopGrace.stop();
    // Buffered replies are handled first, so a step whose X has already arrived finishes normally
    // instead of falling back.
    readReplies();
    m_fallbackReason = QString::fromStdString(message(Msg::BuildServiceEnded));
    if (m_steps.empty() || !m_steps.front().sent || m_steps.front().toolsCommand != 0)
        return;
    if (m_steps.front().stopAsked)
        finishFront(stoppedStatus);
    else if (!sendToTools(m_steps.front()))
        finishFront(endedStatus);
}

void BuildService::toolsFinished(int toolsCommand, int exitStatus)
{
    if (!m_steps.empty() && m_steps.front().toolsCommand == toolsCommand)
        finishFront(exitStatus);
}

void BuildService::finishFront(int exitStatus)
{
    const int command = m_steps.front().command;
    // The step is popped before the signal, so isBusy is accurate and a line sent from a slot is
    // dispatched at once. A next step that cannot be sent finishes with endedStatus, which
    // recurses until the queue is empty, so each step gets one commandFinished.
    m_steps.pop_front();
    emit commandFinished(command, exitStatus);
    if (!dispatch())
        finishFront(endedStatus);
}

} // namespace zor
