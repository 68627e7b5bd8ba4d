// The cost of the objects list's thumbnails.
//
//   bench_objects
//
// 1. Rebuilding the list of 100 background definitions whose maps are 1024 x 1024 pixels
//    with no thumbnail made yet (as after loading). Goal: under 50 ms.
// 2. Rebuilding one entry after its definition changed. Goal: under 2 ms.
// Both against QImage::scaled of the same pictures to 40 x 40 in the same run. The maps share
// their pixels (as copies of one picture do), which keeps the benchmark at 4 MB.
#include "../benchtiming.h"
#include "gui/document/projectdocument.h"
#include "gui/objects/tfrobjects.h"
#include "model/definitionoperations.h"
#include "model/projectstate.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace zor;
using namespace zor::gui;
using zor::bench::medianMilliseconds;

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    constexpr int side = 1024;
    constexpr int repeats = 21;

    auto project = std::make_unique<Project>();
    applyStartupValues(*project, "/tmp");
    Picture map(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            map.setPixel(x, y, makeColour(x, y, x ^ y));
    for (int f = 1; f <= maxDefinitions; ++f) {
        createFon(*project, "Фон " + std::to_string(f));
        Tfon1 &definition = project->fonObjects[f];
        definition.mapWidth = definition.mapHeight = side;
        definition.mapPicture = map;
    }
    ProjectDocument document("/tmp");
    document.replaceProject(std::move(project));
    TfrObjects list(document, nullptr);

    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    QImage scaled;
    const auto scaleOne = [&] {
        scaled = image.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    const double scaleAll = medianMilliseconds(
        [&] {
            for (int f = 1; f <= maxDefinitions; ++f)
                scaleOne();
        },
        repeats);
    const double scaleSingle = medianMilliseconds(scaleOne, repeats);

    // The list starts over, every thumbnail made anew, as after loading a project.
    const double rebuild = medianMilliseconds([&] { emit document.projectReplaced(); }, repeats);
    const double single =
        medianMilliseconds([&] { emit document.definitionChanged(ObjectKind::Fon, 50); }, repeats);

    std::printf("rebuilding 100 entries: %.3f ms (goal 50 ms); QImage::scaled of 100 pictures: "
                "%.3f ms; ratio %.2f\n",
                rebuild, scaleAll, rebuild / scaleAll);
    std::printf("one changed entry: %.4f ms (goal 2 ms); QImage::scaled of one picture: %.4f ms; "
                "ratio %.2f\n",
                single, scaleSingle, single / scaleSingle);
    return rebuild < 50.0 && single < 2.0 ? 0 : 1;
}
