/*
 * Declares the dialog-backed implementation of UserPrompts. Every override shows a modal dialog or
 * message box over one stored parent widget.
 */
#pragma once

#include "gui/common/userprompts.h"

class QWidget;

namespace zor::gui {

// The prompts as the user sees them: file dialogs, the close prompt and message boxes.
class DialogPrompts : public UserPrompts
{
public:
    // The parent is stored as a raw pointer and used by every later prompt, so it must stay valid
    // for as long as prompts are shown.
    explicit DialogPrompts(QWidget *parent);

    std::optional<std::filesystem::path>
    projectToOpen(const std::filesystem::path &folder) override;
    std::optional<std::filesystem::path>
    projectToSave(const std::filesystem::path &folder) override;
    std::optional<std::filesystem::path> pictureToOpen(const std::filesystem::path &folder,
                                                       const QString &filter) override;
    std::optional<std::filesystem::path> soundToOpen(const std::filesystem::path &folder) override;
    SaveAnswer saveChanges() override;
    void showError(const QString &message) override;
    bool confirm(const QString &question) override;
    RecoveryChoice recoverProject(const std::filesystem::path &project,
                                  const QDateTime &written) override;

private:
    // Not owned; passed as the parent of each dialog.
    QWidget *m_parent;
};

} // namespace zor::gui
