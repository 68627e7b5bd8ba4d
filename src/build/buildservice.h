#pragma once

#include "steprunner.h"

#include <QByteArray>
#include <QProcess>
#include <QStringDecoder>
#include <QTimer>

#include <deque>

namespace zor {

class CommandProcessor;

// Runs the build's tool command lines in the build service: one JVM, a child of this program,
// that holds the compiler, the preverifier and the archiver and runs each of them in-process,
// so that a build no longer waits for three JVMs to start and warm up. It talks only over its
// standard input and output (zor.tools.BuildService in wtk/tools tells the protocol) and ends
// when its input closes, so it ends with this program, even after a crash.
//
// The service gets each command line as the words the shell would make of it, and prints what
// the tool prints; the console shows the same lines as when the tools run in the command
// processor, whose output this object passes on as well. A command line the service cannot run
// (another program, a line that needs the shell) goes to the command processor. When the service
// cannot start or dies, the command it had, and every later one until the next build, goes to the
// command processor too, after a note in the console. stop() cancels the running compile, or ends
// the service when the tool does not end within a second; the next build starts it again.
class BuildService : public StepRunner
{
    Q_OBJECT

public:
    explicit BuildService(CommandProcessor &tools, QObject *parent = nullptr);
    // Closes the service's input, which ends it.
    ~BuildService() override;

    // Starts the service with the toolkit and JDK of `paths`, in the command processor's
    // folder, unless it already runs so; a service that failed earlier is tried again.
    void prepare(const BuildPaths &paths) override;
    int send(const QString &commandLine) override;
    bool isBusy() const override { return !m_steps.empty(); }
    // Stops the commands of the command processor as well.
    void stop() override;

    // The service's process id, 0 when none runs.
    qint64 processId() const;

private:
    struct Step
    {
        int command;
        QString commandLine;
        // Sent to the service or to the command processor.
        bool sent = false;
        bool stopAsked = false;
        // The command processor's number of the command when it runs there.
        int toolsCommand = 0;
    };
    struct Channel
    {
        QStringDecoder decoder{QStringDecoder::Utf8};
        OutputKind kind;
    };

    void startService();
    bool dispatch();
    // `echoed`: the console has shown the command line already.
    bool sendToTools(Step &step, bool echoed = false);
    void readReplies();
    void reply(char kind, int command, const QByteArray &field, const QByteArray &bytes);
    void serviceEnded();
    void toolsFinished(int toolsCommand, int exitStatus);
    void finishFront(int exitStatus);

    CommandProcessor &m_tools;
    QProcess m_service;
    // What the service runs with; a build with other tools restarts it.
    QString m_launcher;
    QString m_javaHome;
    // Why steps go to the command processor, for the console, until the first of them has.
    QString m_fallbackReason;
    QByteArray m_replies;
    Channel m_output{.kind = OutputKind::Output};
    Channel m_error{.kind = OutputKind::ErrorOutput};
    Channel m_serviceErrors{.kind = OutputKind::ErrorOutput};
    std::deque<Step> m_steps;
    int m_lastCommand = 0;
    QTimer m_stopGrace;
    // The command processor's echo of the command being sent to it is not to be relayed.
    bool m_echoed = false;
};

} // namespace zor
