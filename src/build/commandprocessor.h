#pragma once

#include "steprunner.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringDecoder>

#include <deque>
#include <filesystem>

namespace zor {

// The environment tools run in: the program's own, with a locale whose code set is UTF-8.
QProcessEnvironment toolEnvironment();

// One long-lived command processor (/bin/sh) fed with command lines on its standard input.
// Each command line is echoed, and everything the commands print is delivered in pieces as it
// arrives; a piece continues the current line until it holds a line break. The processor
// prints marker lines, not shown: when a command starts, one with its process id; after it,
// one with its exit status on standard output and a second one on standard error; a command
// has finished when both have arrived, so all of its output has been delivered by then. Text
// is UTF-8 both ways.
//
// Each command runs in a shell of its own, in a session and process group of its own (made by
// setsid), with standard input from /dev/null: a tool that reads its input cannot eat the
// commands queued behind it, a command line with a syntax error fails on its own, and a
// stopped command is ended with all of its children while the processor goes on. The
// processor itself runs in a process group of its own, so a Ctrl+C meant for the program does
// not end it. Signals are delivered on the thread that owns the object, from its event loop.
class CommandProcessor : public StepRunner
{
    Q_OBJECT

public:
    explicit CommandProcessor(QObject *parent = nullptr);
    // Ends the processor if it still runs, and the command it runs.
    ~CommandProcessor() override;

    // Starts the processor in `folder`. Returns false when it cannot be started; startError()
    // then holds the message for the user.
    bool start(const std::filesystem::path &folder, const QString &shell = "/bin/sh");
    // "Error CODE:\r\nREASON" with the system's error code and text.
    const QString &startError() const { return m_startError; }
    bool isRunning() const;
    // The folder the commands run in.
    QString folder() const { return m_process.workingDirectory(); }

    void prepare(const BuildPaths &) override {}
    // Sends one command line and echoes it; a command sent while the processor does not run is
    // dropped.
    int send(const QString &commandLine) override;
    bool isBusy() const override { return !m_waiting.empty(); }
    // Ends each command with its process group (the tool and its children): asked politely
    // first, killed a second later.
    void stop() override;

    // How long a stopped command's tools may take to end before they are killed.
    static constexpr int stopGraceMilliseconds = 1000;

signals:
    // The processor has ended; every command still waiting has been reported finished.
    void ended();

private:
    struct Channel
    {
        explicit Channel(OutputKind kind)
            : kind(kind)
        {}

        QByteArray pending;
        QStringDecoder decoder{QStringDecoder::Utf8};
        OutputKind kind;
    };
    struct Waiting
    {
        int command;
        int exitStatus = endedStatus;
        // Of the command's own shell, which leads its process group; 0 until it has started.
        qint64 processGroup = 0;
        bool stopAsked = false;
        bool outputMarked = false;
        bool errorMarked = false;
    };

    void readChannel(Channel &channel, QProcess::ProcessChannel which);
    void deliver(Channel &channel, const QByteArray &bytes);
    void marked(const Channel &channel, const QByteArray &fields);
    void processEnded();
    static void endProcessGroup(qint64 processGroup);

    QProcess m_process;
    QString m_startError;
    QByteArray m_marker;
    Channel m_output{OutputKind::Output};
    Channel m_error{OutputKind::ErrorOutput};
    std::deque<Waiting> m_waiting;
    int m_lastCommand = 0;
};

} // namespace zor
