/*
 * Locates the program folders from the executable's folder or the given root, then prepares them.
 * An Error from either step is shown in a parentless message box and nullopt is returned.
 * Exceptions of any other type propagate.
 */
#include "startupfolders.h"

#include "base/error.h"

#include <QApplication>
#include <QMessageBox>

namespace zor::gui {

std::optional<ProgramFolders> openStudioFolders(const std::optional<std::filesystem::path> &root)
{
    try {
        const ProgramFolders folders =
            locateProgramFolders(QApplication::applicationDirPath().toStdString(), root);
        prepareProgramFolders(folders);
        return folders;
    } catch (const Error &error) {
        QMessageBox::critical(nullptr, "ZOR Studio", QString::fromStdString(error.where()));
        return std::nullopt;
    }
}

} // namespace zor::gui
