// The cost of switching the direction or the kind in the active object editor.
//
//   bench_active
//
// The editor shows an object with a strip of 20 frames of 64 × 64 pixels whose 72 sequences
// all hold six frames. A switch redraws the six slots and restarts the live preview; it is
// timed with the repaint of what it changed. Goal: at most 5 ms each. The baseline, in the same
// run, is one repaint of the whole editor without any change.
#include "../benchtiming.h"
#include "gui/active/tfrnewact.h"
#include "gui/document/projectdocument.h"
#include "gui/shell/dialogprompts.h"
#include "model/definitionoperations.h"
#include "model/projectstate.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace zor;
using namespace zor::gui;
using zor::bench::medianMilliseconds;

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    constexpr int frames = 20;
    constexpr int side = 64;
    constexpr int repeats = 101;

    auto project = std::make_unique<Project>();
    applyStartupValues(*project, "/tmp");
    createActive(*project, "герой");
    Tactive1 &hero = project->activeObjects[1];
    hero.sheet = Picture(frames * side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < frames * side; ++x)
            hero.sheet.setPixel(x, y, makeColour(x, y, x ^ y));
    hero.sheetWidth = frames * side;
    hero.sheetHeight = side;
    hero.frameCount = frames;
    for (int slot = 1; slot <= animSlots; ++slot)
        for (int direction = 1; direction <= animDirections; ++direction)
            for (int kind = 1; kind <= 9; ++kind)
                hero.anim[slot][direction][kind] = 1 + (slot + direction + kind) % frames;

    ProjectDocument document("/tmp");
    document.replaceProject(std::move(project));
    document.setCurrentObject(1);
    QWidget window;
    DialogPrompts prompts(&window);
    TfrNewAct editor(document, prompts, "/tmp", &window);
    window.resize(960, 610);
    editor.resize(window.size());
    window.show();
    QApplication::processEvents();

    int step = 0;
    const double direction = medianMilliseconds(
        [&] {
            editor.setCurrentDirection(1 + ++step % animDirections);
            QApplication::processEvents();
        },
        repeats);
    const double kind = medianMilliseconds(
        [&] {
            editor.setCurrentKind(1 + ++step % 9);
            QApplication::processEvents();
        },
        repeats);
    const double repaint = medianMilliseconds(
        [&] {
            editor.update();
            QApplication::processEvents();
        },
        repeats);

    std::printf("switching the direction: %.3f ms (goal 5 ms); ratio to a repaint of the whole "
                "editor (%.3f ms) %.2f\n",
                direction, repaint, direction / repaint);
    std::printf("switching the kind: %.3f ms (goal 5 ms); ratio %.2f\n", kind, kind / repaint);
    return direction <= 5.0 && kind <= 5.0 ? 0 : 1;
}
