#pragma once

#include "build/buildservice.h"
#include "build/commandprocessor.h"

#include <QWidget>

#include <filesystem>

class QPlainTextEdit;
class QPushButton;

namespace zor::gui {

// The console: owns the command processor and the build service that run the Java tools for the
// whole run, and shows every command sent to them and everything the tools print, as the text
// arrives. It opens centred over the window it belongs to; its text can be selected and copied;
// "OK" and Esc put it away, and "Стоп" ends the running tool (the build that waits for it
// reports that it was stopped).
class TfrmConsole : public QWidget
{
public:
    explicit TfrmConsole(QWidget *parent = nullptr);

    // Starts the command processor in the program folder. Returns false when it cannot be
    // started; startError() then says why.
    bool start(const std::filesystem::path &programFolder);
    const QString &startError() const { return m_processor.startError(); }
    CommandProcessor &processor() { return m_processor; }
    // Runs the build's commands, in the service or else in the command processor.
    BuildService &service() { return m_service; }

    // Appends a piece of text to the last line; a line break in it starts a new line. The
    // caret stays at the start of a piece of error output and at the end of anything else.
    void append(const QString &piece, OutputKind kind);
    void empty();
    QString text() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateStopButton();

    CommandProcessor m_processor;
    BuildService m_service{m_processor};
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_stop = nullptr;
};

} // namespace zor::gui
