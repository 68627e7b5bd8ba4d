// Writes the demo's pictures, the title screen's logo, the demo project and its sounds into a
// data folder: make_demo DATA_FOLDER (the repository's data/).
#include "demoproject.h"
#include "pixelart.h"

#include "base/error.h"
#include "base/filesystem.h"
#include "base/pngfile.h"
#include "model/projectfile.h"

#include <iostream>

namespace fs = std::filesystem;
using namespace zor;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_demo DATA_FOLDER\n";
        return 2;
    }
    try {
        const fs::path data = argv[1];
        for (const auto &[name, picture] : game::art::samplePictures())
            writePng(data / "images" / (name + ".png"), picture);
        PngOptions transparent;
        transparent.transparentColour = game::art::keyColour();
        // The title picture goes into the game's archive as it is: zlib's best level.
        transparent.compressionLevel = 9;
        writePng(data / "System" / "draft" / "logo.png", game::art::logo(), transparent);
        saveProject(*game::demoProject(), data / "projects" / "demo.zor");
        fs::create_directories(data / "projects" / "res");
        for (const auto &[name, contents] : game::demoSounds())
            replaceFile(data / "projects" / "res" / name, contents);
    } catch (const Error &error) {
        std::cerr << "make_demo: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
