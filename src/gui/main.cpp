#include "shell/appearance.h"
#include "shell/startupfolders.h"
#include "shell/tmainform.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    zor::gui::applyStudioAppearance(application);

    // The program works from the place of its executable unless "--root DIR" names a folder.
    std::optional<std::filesystem::path> root;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == "--root") {
        root = arguments[2].toStdString();
    } else if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: zor-studio [--root DIR]\n");
        return 2;
    }

    const std::optional<zor::ProgramFolders> folders = zor::gui::openStudioFolders(root);
    if (!folders)
        return 2;
    zor::gui::StartupOptions options;
    options.folders = *folders;
    zor::gui::TMainform window(options);
    window.showMaximized();
    return application.exec();
}
