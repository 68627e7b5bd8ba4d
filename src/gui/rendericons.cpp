// Renders the studio's icons for the desktop's hicolor theme from the studio's own artwork:
// render_icons FOLDER writes FOLDER/hicolor/NxN/{apps,mimetypes}/*.png for every size.
#include "gui/common/artwork.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // Drawing needs no screen; the build may run without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_icons FOLDER\n");
        return 2;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString theme = QString("%1/hicolor/%2x%2/").arg(argv[1]).arg(size);
        const struct
        {
            QString file;
            QPixmap picture;
        } icons[] = {{theme + "apps/zor-studio.png", zor::gui::applicationPicture(size)},
                     {theme + "mimetypes/application-x-zor-project.png",
                      zor::gui::projectFilePicture(size)}};
        for (const auto &icon : icons) {
            if (!QDir().mkpath(QFileInfo(icon.file).path()) || !icon.picture.save(icon.file)) {
                std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(icon.file));
                return 1;
            }
        }
    }
    return 0;
}
