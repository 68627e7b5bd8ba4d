// The cost of the events grid.
//
//   bench_eventseditor
//
// 1. A full repaint of the grid with 50 events and 20 active-object columns whose cells all
//    hold 50 actions, every cell in view. Goal: under 16 ms.
// 2. Adding one action through the document, the grid repainted. Goal: under 16 ms.
// Both against a bare QTableWidget of the same rows, columns and texts in the same run
// (a full repaint, and one cell's text changed and repainted).
#include "../benchtiming.h"
#include "events/eventtable.h"
#include "gui/common/userprompts.h"
#include "gui/document/projectdocument.h"
#include "gui/events/tfreventseditor.h"
#include "model/definitionoperations.h"
#include "model/projectstate.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zor;
using namespace zor::gui;
using zor::bench::medianMilliseconds;

namespace {

constexpr int objects = 20;
constexpr int repeats = 31;

// Nobody is asked anything here.
class SilentPrompts : public UserPrompts
{
public:
    std::optional<std::filesystem::path> projectToOpen(const std::filesystem::path &) override
    {
        return {};
    }
    std::optional<std::filesystem::path> projectToSave(const std::filesystem::path &) override
    {
        return {};
    }
    std::optional<std::filesystem::path> pictureToOpen(const std::filesystem::path &,
                                                       const QString &) override
    {
        return {};
    }
    std::optional<std::filesystem::path> soundToOpen(const std::filesystem::path &) override
    {
        return {};
    }
    SaveAnswer saveChanges() override { return SaveAnswer::DontSave; }
    void showError(const QString &) override {}
    bool confirm(const QString &) override { return false; }
    RecoveryChoice recoverProject(const std::filesystem::path &, const QDateTime &) override
    {
        return RecoveryChoice::KeepForLater;
    }
};

std::unique_ptr<Project> fullTable()
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, "/tmp");
    for (int i = 1; i <= objects; ++i)
        createActive(*project, "объект " + std::to_string(i));
    for (int e = 1; e <= maxEvents; ++e) {
        perevod(*project, ChooserMode::New, 0,
                {"Х-координата акт[" + std::to_string(e) + "] > 10", "(obtime>0)"});
        // The last column starts empty: the benchmark adds its actions there.
        for (int object = 1; object < objects; ++object) {
            for (int k = 1; k <= maxActions; ++k)
                metka(*project, {e, ColumnKind::Active, object},
                      {"кадр анимации: следующий", "{act[1-1][kr1].nextFrame();}"}, false);
        }
    }
    return project;
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);

    ProjectDocument document("/tmp");
    document.replaceProject(fullTable());
    SilentPrompts prompts;
    TFrEventsEditor editor(
        document, prompts, [] { return false; }, nullptr);
    editor.setObjectsMode(ObjectKind::Active);
    editor.resize(1100, 1500);
    editor.show();
    QApplication::processEvents();
    QTableView *grid = editor.grid();

    QTableWidget bare(maxEvents, 3 + objects);
    for (int row = 0; row < maxEvents; ++row) {
        for (int column = 0; column < 3 + objects; ++column)
            bare.setItem(row, column,
                         new QTableWidgetItem(grid->model()->index(row, column).data().toString()));
    }
    bare.verticalHeader()->setDefaultSectionSize(25);
    bare.resize(grid->size());
    bare.show();
    QApplication::processEvents();

    // QAbstractScrollArea::repaint() leaves out the viewport: the cells and the column
    // headers are repainted themselves.
    const auto repaintTable = [](QTableView &table) {
        table.horizontalHeader()->viewport()->repaint();
        table.viewport()->repaint();
    };
    const double gridRepaint = medianMilliseconds([&] { repaintTable(*grid); }, repeats);
    const double bareRepaint = medianMilliseconds([&] { repaintTable(bare); }, repeats);
    int event = 0;
    const double gridAdd = medianMilliseconds(
        [&] {
            event = event % maxEvents + 1;
            document.addAction({event, ColumnKind::Active, objects}, {"видимый", "{v();}"}, false);
            repaintTable(*grid);
        },
        repeats);
    int count = 0;
    const double bareAdd = medianMilliseconds(
        [&] {
            ++count;
            bare.item(count % maxEvents, 2 + objects)->setText(QString::number(count));
            repaintTable(bare);
        },
        repeats);

    std::printf("full repaint of 50 x %d: %.3f ms (goal 16 ms); bare QTableWidget: %.3f ms; "
                "ratio %.2f\n",
                objects, gridRepaint, bareRepaint, gridRepaint / bareRepaint);
    std::printf("adding one action: %.3f ms (goal 16 ms); bare QTableWidget cell change: "
                "%.3f ms; ratio %.2f\n",
                gridAdd, bareAdd, gridAdd / bareAdd);
    return gridRepaint < 16.0 && gridAdd < 16.0 ? 0 : 1;
}
