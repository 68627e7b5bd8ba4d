#pragma once

#include "gui/common/userprompts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

class QLineEdit;
class QMenu;
class QWidget;

namespace zor::test {

// Starts the one offscreen application of a GUI test program, with the studio's appearance.
void startApplication();

// Answers the window's questions from the test's script and records what was asked.
class ScriptedPrompts : public gui::UserPrompts
{
public:
    std::optional<std::filesystem::path> fileToOpen;
    std::optional<std::filesystem::path> fileToSave;
    std::optional<std::filesystem::path> pictureFile;
    std::optional<std::filesystem::path> soundFile;
    gui::SaveAnswer unsavedChanges = gui::SaveAnswer::DontSave;
    int saveQuestions = 0;
    int unsavedQuestions = 0;
    QStringList errors;
    QStringList questions;
    QStringList pictureFilters;
    std::vector<std::filesystem::path> pictureFolders;
    bool confirmAnswer = true;
    gui::RecoveryChoice recoveryAnswer = gui::RecoveryChoice::KeepForLater;
    std::vector<std::filesystem::path> recoveryQuestions;

    std::optional<std::filesystem::path> projectToOpen(const std::filesystem::path &) override;
    std::optional<std::filesystem::path> projectToSave(const std::filesystem::path &) override;
    std::optional<std::filesystem::path> pictureToOpen(const std::filesystem::path &,
                                                       const QString &filter) override;
    std::optional<std::filesystem::path> soundToOpen(const std::filesystem::path &) override;
    gui::SaveAnswer saveChanges() override;
    void showError(const QString &message) override;
    bool confirm(const QString &question) override;
    gui::RecoveryChoice recoverProject(const std::filesystem::path &project,
                                       const QDateTime &) override;
};

// Runs the event loop until `done` holds; fails the test after a generous time.
template<typename Condition>
void waitUntil(Condition done)
{
    QDeadlineTimer deadline(120000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(done()) << "timed out";
}

// Types text into a widget key by key as a keyboard would, also characters beyond Latin-1
// (QTest::keyClicks sends Latin-1 only).
void typeInto(QWidget *widget, const QString &text);

// Replaces a field's text by typing, as a user who selects all and types over it.
void retype(QLineEdit *field, const QString &text);

// Clicks through a popup menu and its submenus to the entry at the end of `path`.
void chooseFromMenu(QMenu *menu, const QStringList &path);

} // namespace zor::test
