#pragma once

#include <QObject>
#include <QString>

namespace zor {

class BuildPaths;

// What a piece of console text is: a command as it was sent, or what a tool printed.
enum class OutputKind
{
    Command,
    Output,
    ErrorOutput,
};

// Runs the build's tool command lines one after the other, echoing each and delivering what the
// tools print as it arrives. Signals are delivered on the thread that owns the object, from its
// event loop.
class StepRunner : public QObject
{
    Q_OBJECT

public:
    // commandFinished's status of a command that the runner's end cut short, and of one that
    // stop() ended.
    static constexpr int endedStatus = -1;
    static constexpr int stoppedStatus = -2;

    using QObject::QObject;

    // A build with these paths is about to send its commands.
    virtual void prepare(const BuildPaths &paths) = 0;
    // Sends one command line. Returns the command's number (from 1 on), or 0 when it cannot be
    // run: the command is dropped without echo.
    virtual int send(const QString &commandLine) = 0;
    // Whether a command sent has not finished yet.
    virtual bool isBusy() const = 0;
    // Ends the running command and every command queued behind it; they finish with
    // stoppedStatus, and commands sent afterwards run as usual.
    virtual void stop() = 0;

signals:
    void output(const QString &piece, zor::OutputKind kind);
    // `exitStatus` is the command's status, endedStatus or stoppedStatus.
    void commandFinished(int command, int exitStatus);
};

} // namespace zor
