// Shows the main window and each dialog in turn and saves a picture of the whole screen for
// each, so that their look can be checked by eye; with --guide, makes the user guide's first
// game step by step, then its second chapter's whole game, and saves a picture of each step. Run it
// under a virtual X server (scripts/screenshots.sh).
#include "gui/active/stripbox.h"
#include "gui/active/tfrnewact.h"
#include "gui/canvas/tfrleveleditor.h"
#include "gui/common/qtbridge.h"
#include "gui/console/tfrmconsole.h"
#include "gui/convert/tfmconvert.h"
#include "gui/dialogs/taboutbox.h"
#include "gui/dialogs/tfmsave_pr.h"
#include "gui/dialogs/tfmsetup_midp.h"
#include "gui/dialogs/tfmsetup_ur.h"
#include "gui/dialogs/tsetup.h"
#include "gui/document/projectdocument.h"
#include "gui/eventdialogs/numberdialog.h"
#include "gui/eventdialogs/tfmcompare.h"
#include "gui/eventdialogs/tfmdetectionsetup.h"
#include "gui/eventdialogs/tfmindicatorsetup.h"
#include "gui/eventdialogs/tfmprimitive.h"
#include "gui/eventdialogs/tfmselectkey1.h"
#include "gui/eventdialogs/tfmtimersetup.h"
#include "gui/events/tfreventseditor.h"
#include "gui/events/tfrnewevent.h"
#include "gui/fon/fonmapview.h"
#include "gui/fon/tfrnewfon.h"
#include "gui/levels/tfrscripteditor.h"
#include "gui/objects/tfrobjects.h"
#include "gui/shell/appearance.h"
#include "gui/shell/tabstrip.h"
#include "gui/shell/tmainform.h"
#include "gui/shell/tsplashform.h"
#include "gui/srcview/tfmcode_red.h"
#include "gui/trajectories/tfrred_gener.h"
#include "gui/trajectories/trajectoryoverlay.h"
#include "support/firstgame.h"

#include "gamerunner.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

using namespace zor::gui;

namespace {

QString outputFolder;

void settle()
{
    for (int round = 0; round < 10; ++round) {
        QApplication::processEvents();
        QThread::msleep(30);
    }
}

void shoot(const QString &name)
{
    settle();
    const QString file = outputFolder + "/" + name + ".png";
    QApplication::primaryScreen()->grabWindow(0).save(file);
    std::printf("%s\n", qPrintable(file));
}

// A trajectory of the open level with links between its points, as the canvas's trajectory
// mode draws it over a plain background, and the main window with the trajectory panel.
void shootTrajectory(TMainform &window)
{
    ProjectDocument &document = window.document();
    window.openLevel(1);
    TrajectoryOverlay &overlay = window.trajectoryOverlay();
    overlay.setPathSlot(3);
    const int level = overlay.level();
    const zor::PathPoint points[] = {{40, 40},  {170, 30},  {230, 120}, {130, 180},
                                     {30, 140}, {220, 230}, {90, 90}};
    for (const zor::PathPoint &point : points)
        document.addPathPoint(level, 3, point.x, point.y);
    const int links[][3] = {{1, 2, 0}, {2, 1, 3}, {3, 4, 6}, {4, 5, 7},
                            {5, 1, 0}, {6, 4, 0}, {7, 0, 0}};
    for (int point = 1; point <= 7; ++point)
        for (int which = 1; which <= 3; ++which)
            document.setPathSuccessor(level, 3, point, which, links[point - 1][which - 1]);
    document.setZoom(150);
    QImage picture(420, 400, QImage::Format_RGB32);
    picture.fill(toQColor(document.project().bgColor));
    QPainter painter(&picture);
    overlay.paint(painter, picture.rect());
    painter.end();
    const QString file = outputFolder + "/trajectory.png";
    picture.save(file);
    std::printf("%s\n", qPrintable(file));

    overlay.setActive(true);
    window.trajectoryPanel().startPoint()->setValue(3);
    shoot("mainwindow-trajectory");
    overlay.setActive(false);
    document.setZoom(100);
}

void shootOver(QWidget &window, QWidget &dialog, const QString &name)
{
    dialog.show();
    settle();
    dialog.move(window.geometry().center() - dialog.rect().center());
    shoot(name);
    dialog.hide();
}

// A built game as the emulator shows it at the end of the keys, at twice its size.
void shootGame(const std::filesystem::path &jar, const std::string &keys, int millis,
               const QString &name)
{
    const zor::game::GameRun run = zor::game::runGame(jar, millis, keys);
    const QImage screen = toQImage(run.screen);
    const QString file = outputFolder + "/" + name + ".png";
    screen.scaled(screen.size() * 2).save(file);
    std::printf("%s\n", qPrintable(file));
}

// The user guide's first game made in a studio of its own, whose file choices come from the
// program folder's images/, with a picture after each step and one of the game; then the second
// chapter's steps that make it whole, pictured alike. Returns
// whether every step did what it must.
bool shootFirstGame(const std::filesystem::path &programFolder)
{
    zor::test::ScriptedPrompts prompts;
    TMainform window(StartupOptions{programFolder, false, &prompts});
    window.setGeometry(QApplication::primaryScreen()->geometry());
    window.show();
    using zor::test::FirstGame;
    FirstGame game(window, prompts, programFolder);
    for (int step = 1; step <= FirstGame::stepCount; ++step) {
        game.performStep(step);
        shoot(FirstGame::stepPicture(step));
    }
    // Past the title the hero walks a little; in the whole game it collects the coin.
    const std::string walk = "500:STAR+ 600:STAR- 1000:STAR+ 1100:STAR- 2000:RIGHT+ 2900:RIGHT-";
    const std::filesystem::path games = programFolder / "System/bin";
    shootGame(games / (std::string(FirstGame::projectName) + ".jar"), walk, 3200, "game");
    for (int step = 1; step <= FirstGame::wholeStepCount; ++step) {
        game.performWholeStep(step);
        if (step > 1) {
            shoot(FirstGame::wholeStepPicture(step));
            continue;
        }
        // The first step's dialog, as filled in.
        TfmSetup_midp midlet(window.document(), &window);
        shootOver(window, midlet, FirstGame::wholeStepPicture(step));
    }
    shootGame(games / (std::string(FirstGame::gameName) + ".jar"), walk, 3200, "whole-game");
    return !testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    applyStudioAppearance(application);
    const bool guide = argc == 4 && std::string_view(argv[1]) == "--guide";
    if (argc != 3 && !guide) {
        std::fprintf(stderr, "usage: gui_screenshots [--guide] PROGRAM_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    argv += guide ? 1 : 0;
    outputFolder = argv[2];
    QDir().mkpath(outputFolder);
    if (guide)
        return shootFirstGame(argv[1]) ? 0 : 1;

    StartupOptions options;
    options.folders = std::filesystem::path(argv[1]);
    options.showSplash = false;
    TMainform window(options);
    window.setGeometry(QApplication::primaryScreen()->geometry());
    window.show();
    shoot("mainwindow");

    window.document().createLevel("Лес", 240, 320);
    window.document().createDefinition(zor::ObjectKind::Fon, "трава");
    window.openLevel(1);
    window.openObject(zor::ObjectKind::Fon, 1);
    window.openEventsTab();
    shoot("mainwindow-tabs");

    auto *fileButton = window.findChild<QMenu *>();
    fileButton->popup(window.mapToGlobal(QPoint(116, 25)));
    shoot("mainwindow-filemenu");
    fileButton->hide();

    // The demo's levels and objects in both modes of the objects list.
    window.document().openFile(ZOR_DEMO);
    window.unlock();
    // No object chosen yet: with the last tab closed, the menu «Создать» opens an object editor
    // on none.
    QTest::mouseClick(
        window.tabStrip().findChild<QToolButton *>(QString(), Qt::FindDirectChildrenOnly),
        Qt::LeftButton);
    window.action(Command::EditActive)->trigger();
    shoot("active-editor-no-object");
    window.action(Command::EditFon)->trigger();
    shoot("fon-editor-no-object");
    window.openEventsTab();
    window.levelsList().levelButton(1)->click();
    window.levelsList().menu()->hide();
    shoot("mainwindow-demo-fon");
    window.objectsList().setMode(zor::ObjectKind::Active);
    shoot("mainwindow-demo-active");
    shootTrajectory(window);

    // Both demo levels on the canvas with the grid, at zoom 100 and 50.
    window.objectsList().setMode(zor::ObjectKind::Fon);
    window.levelEditor().gridButton()->setChecked(true);
    for (int level = 1; level <= std::min(window.project().levelCount, 2); ++level) {
        window.openLevel(level);
        for (const auto &[position, zoom] : {std::pair{50, 100}, std::pair{22, 50}}) {
            window.levelEditor().zoomTrackBar()->setValue(position);
            shoot(QString("canvas-level%1-zoom%2").arg(level).arg(zoom));
        }
    }
    window.levelEditor().zoomTrackBar()->setValue(50);

    // The demo's events with the active objects' columns, the background objects' and the
    // general columns; the chooser with a category menu; a cell's actions with its menu.
    window.openEventsTab();
    TFrEventsEditor &events = window.eventsEditor();
    window.objectsList().setMode(zor::ObjectKind::Active);
    shoot("events-demo-active");
    window.objectsList().setMode(zor::ObjectKind::Fon);
    shoot("events-demo-fon");
    events.toolButton(EventsTool::GeneralColumns)->click();
    shoot("events-demo-general");
    events.toolButton(EventsTool::GeneralColumns)->click();
    window.objectsList().setMode(zor::ObjectKind::Active);
    events.toolButton(EventsTool::NewEvent)->click();
    events.chooser()->categoryButton(0)->click();
    shoot("events-chooser");
    QApplication::activePopupWidget()->close();
    events.toolButton(EventsTool::NewEvent)->click();
    QTableView *grid = events.grid();
    const QModelIndex cell = grid->model()->index(1, 4);
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_Return);
    QMenu *list = events.actionList();
    events.actionMenu(zor::CatalogueMenu::ActiveActions)
        ->popup(list->geometry().topRight() +
                QPoint(0, list->actionGeometry(list->actions().back()).top()));
    shoot("events-actionmenu");
    while (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
    events.toolButton(EventsTool::Groups)->click();
    shoot("events-groups");
    events.toolButton(EventsTool::Groups)->click();

    // The active editor with each of the demo's objects, on a sequence that holds frames, with
    // a frame picked on the strip.
    for (int object = 1; object <= window.project().activeCount; ++object) {
        window.openObject(zor::ObjectKind::Active, object);
        TfrNewAct &editor = window.activeEditor();
        const zor::Tactive1 &definition = window.project().activeObjects[object];
        for (int kind = 9; kind >= 1; --kind)
            for (int direction = 8; direction >= 1; --direction)
                if (definition.anim[1][direction][kind] > 0) {
                    editor.setCurrentKind(kind);
                    editor.setCurrentDirection(direction);
                }
        const QPointF onSecondFrame(editor.stripBox()->width() * 0.3, 20);
        QMouseEvent press(QEvent::MouseButtonPress, onSecondFrame,
                          editor.stripBox()->mapToGlobal(onSecondFrame), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.stripBox(), &press);
        shoot(QString("active-editor-%1").arg(object));
    }
    // Without an open level the control type cannot be chosen: the note says why.
    window.document().setCurrentLevel(0);
    shoot("active-editor-no-level");
    // The background object editor on the demo's objects, zoomed in on one, and without one.
    window.objectsList().setMode(zor::ObjectKind::Fon);
    for (int object = 1; object <= window.project().fonCount; ++object) {
        window.openObject(zor::ObjectKind::Fon, object);
        shoot(QString("fon-editor-%1").arg(object));
    }
    window.openObject(zor::ObjectKind::Fon, 1);
    FonMapView &map = *window.fonEditor().mapView();
    map.setZoom(200, map.cellCentre({2, 2}));
    window.fonEditor().setTool(MapTool::Rectangle);
    shoot("fon-editor-zoomed");

    // Foreign code in the events, as a project from elsewhere may hold it: the marked cells and
    // the tooltip that says why.
    auto foreign = std::make_unique<zor::Project>(window.project());
    foreign->events[1].condCode += "||System.currentTimeMillis()>0";
    window.document().replaceProject(std::move(foreign));
    window.openEventsTab();
    QTableView *foreignGrid = window.eventsEditor().grid();
    const QRect marked = foreignGrid->visualRect(foreignGrid->model()->index(0, 1));
    QToolTip::showText(foreignGrid->viewport()->mapToGlobal(marked.center()),
                       foreignGrid->model()->index(0, 1).data(Qt::ToolTipRole).toString(),
                       foreignGrid->viewport());
    shoot("events-foreign");
    QToolTip::hideText();
    window.document().openFile(ZOR_DEMO);
    window.openObject(zor::ObjectKind::Fon, 1);

    TSplashForm splash;
    shootOver(window, splash, "splash");

    TSetup setup(options.folders.user);
    auto *pages = setup.findChild<QTabWidget *>();
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        shootOver(window, setup, QString("settings-%1").arg(page + 1));
    }

    TfmSetup_midp midlet(window.document());
    shootOver(window, midlet, "midlet");

    TfmSetup_ur name(window.document());
    name.start(CreatedKind::Level);
    shootOver(window, name, "name-level");

    TfmSave_pr closePrompt;
    shootOver(window, closePrompt, "close-prompt");

    TAboutBox about;
    shootOver(window, about, "about");

    // The value dialogs of the events editor, with the demo's objects.
    const auto press = [](QWidget &dialog, const char *name) {
        dialog.findChild<QPushButton *>(name)->click();
    };
    const zor::Project &demo = window.project();
    const zor::TokenScope tokens{demo.fonCount, demo.activeCount, demo.textCount, true};
    TfmCompare compareTwo(zor::BuilderMode::CompareTwo, tokens);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(compareTwo.findChild<QLineEdit *>("field1"), &click);
    for (const char *key : {"key 1", "key 2", "key +", "key (", "key 3", "key *", "key 4", "key )"})
        press(compareTwo, key);
    shootOver(window, compareTwo, "builder-compare-two");
    TfmCompare enterGlobal(zor::BuilderMode::EnterGlobal, tokens);
    enterGlobal.show();
    settle();
    enterGlobal.move(window.geometry().center() - enterGlobal.rect().center());
    auto *values = enterGlobal.findChild<QPushButton *>("объект");
    values->menu()->popup(values->mapToGlobal(QPoint(0, values->height())));
    shoot("builder-enter-global-tokens");
    values->menu()->hide();
    enterGlobal.hide();

    TfmPrimitive primitive;
    primitive.chooseKind(zor::PrimitiveKind::FillRoundRect);
    shootOver(window, primitive, "primitive-shape");
    primitive.chooseKind(zor::PrimitiveKind::DrawString);
    primitive.findChild<QLineEdit *>("textEdit")->setText("Счёт");
    primitive.findChild<QComboBox *>("гарнитура")->setCurrentIndex(2);
    shootOver(window, primitive, "primitive-text");
    primitive.show();
    settle();
    primitive.move(window.geometry().center() - primitive.rect().center());
    primitive.findChild<QComboBox *>("горизонталь")->showPopup();
    shoot("primitive-text-list");
    QApplication::activePopupWidget()->close();
    primitive.hide();

    TfmTimerSetup timer;
    shootOver(window, timer, "timer");
    TfmIndicatorSetup indicator(demo.activeCount, zor::Indicator());
    shootOver(window, indicator, "indicator");

    TfmSelectKey1 keys;
    shootOver(window, keys, "key");
    NumberDialog conditionNumber(NumberDialog::Purpose::ConditionObject, demo.activeCount);
    shootOver(window, conditionNumber, "number-condition");
    NumberDialog actionNumber(NumberDialog::Purpose::ActionTarget, zor::generatedPaths);
    shootOver(window, actionNumber, "number-action");
    TfmDetectionSetup detection(demo.activeCount);
    shootOver(window, detection, "detection");

    // The console with the answer of a real command, and the conversion strip over the window.
    int finished = 0;
    QObject::connect(&window.console().processor(), &zor::CommandProcessor::commandFinished,
                     [&finished] { ++finished; });
    window.console().processor().send("ls -l System; echo 'Готово'");
    while (finished == 0)
        settle();
    auto *strip = new TfmConvert(&window);
    strip->show();
    shootOver(window, window.console(), "console");
    strip->close();

    TFmCode_red source(options.folders, window.project().projectDir);
    source.show();
    settle();
    source.findChild<QToolButton *>("templates")->click();
    source.openFile(0);
    shootOver(window, source, "source-viewer");
    return 0;
}
