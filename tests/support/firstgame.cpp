/*
 * Plays the tutorial game through the main window with simulated clicks and typing, and checks the
 * project model after each step. performStep and performWholeStep turn a step number into a member
 * function through a table of member pointers. stepTitle, stepPicture and stepWindow give the
 * caption, picture name and widget for the same numbers. The steps build on one another: they use
 * the objects, levels and events that earlier steps created by slot and event number, so they must
 * run in order from step 1. Before any click that asks for a file, the wanted file is put in
 * ScriptedPrompts, and its errors are checked afterwards.
 */
#include "firstgame.h"

#include "build/buildpipeline.h"
#include "editing/spriteframes.h"
#include "editing/tilepainting.h"
#include "events/catalogue.h"
#include "events/eventgrid.h"
#include "gui/active/roseview.h"
#include "gui/active/slotpanel.h"
#include "gui/active/stripbox.h"
#include "gui/active/tfrnewact.h"
#include "gui/canvas/levelcanvas.h"
#include "gui/canvas/tfrleveleditor.h"
#include "gui/console/tfrmconsole.h"
#include "gui/document/projectdocument.h"
#include "gui/events/tfreventseditor.h"
#include "gui/events/tfrnewevent.h"
#include "gui/fon/fonmapview.h"
#include "gui/fon/tfrnewfon.h"
#include "gui/levels/tfrscripteditor.h"
#include "gui/objects/tfrobjects.h"
#include "gui/shell/tmainform.h"
#include "gui/trajectories/tfrred_gener.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace zor::test {
namespace {

using gui::TMainform;

// The tile grids of the pictures in images/ and the map painted with them.
constexpr int tileSide = 16;
// Map size in tiles. With 16-pixel tiles the map is 15 × 16 = 240 pixels wide and 320 high, which
// is the width createFloor checks.
constexpr int mapColumns = 15;
constexpr int mapRows = 20;
// The number of frames each sprite strip is cut into, typed into the sprite editor's frame count.
constexpr int heroFrames = 10;
constexpr int slimeFrames = 4;
// Three pixels a frame.
constexpr int heroSpeed = 4;
// Where the slime walks to and fro, in level pixels.
constexpr QPoint slimeStart{32, 128};
// The turn lies on the start's row, 80 pixels to its right, so the slime walks along a level line
// and back.
constexpr QPoint slimeTurn{112, 128};

// Finds a child by object name. A miss records a non-fatal failure and returns nullptr, so the
// step goes on; a helper such as click then stops at its own ASSERT.
template<typename Widget = QWidget>
Widget *named(const QObject *parent, const char *name)
{
    auto *found = parent->findChild<Widget *>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A null `at` means the widget's centre. Because QPoint() is (0, 0), a click at exactly the
// top-left corner cannot be asked for and lands on the centre instead.
void click(QWidget *widget, QPoint at = QPoint())
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

// A radio button or check box is clicked on its mark, at its left edge.
void clickMark(QAbstractButton *button)
{
    ASSERT_NE(button, nullptr);
    // A mark sits at the left edge, so x = 6 hits it whatever the width of the caption beside it.
    click(button, {6, button->height() / 2});
}

// Types a number over a spin box's text and leaves the field; a field that takes no typing is
// stepped with the arrow keys. The field is clicked first, left of its arrows.
void typeNumber(QSpinBox *box, int value)
{
    ASSERT_NE(box, nullptr);
    auto *field = box->findChild<QLineEdit *>();
    // Clicking at x = 4 lands in the text and not on the arrows at the right end. The focus check
    // is made on the box, because that is what keyboard input must reach.
    click(field, {4, field->height() / 2});
    ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    // A read-only field is stepped one arrow press at a time. The check that the value moved stops
    // an endless loop when a bound is reached before the wanted value, for example stepping up to
    // 5 in a box whose maximum is 4.
    if (field->isReadOnly()) {
        while (box->value() != value) {
            const int before = box->value();
            QTest::keyClick(box, box->value() < value ? Qt::Key_Up : Qt::Key_Down);
            ASSERT_NE(box->value(), before) << box->objectName().toStdString();
        }
        return;
    }
    // Ctrl+A selects the whole text so that the digits replace it, not extend it. Tab leaves the
    // field, so the box takes the typed text as its value before the check.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->value(), value) << box->objectName().toStdString();
}

// Opens a drop-down list and clicks the entry of the text, or the entry that names the text as
// its constant («средний (SIZE_MEDIUM)»).
void chooseEntry(QComboBox *box, const QString &text)
{
    ASSERT_NE(box, nullptr);
    // First an exact match. Failing that, an entry ending in " (text)" is used, so "SIZE_MEDIUM"
    // finds «средний (SIZE_MEDIUM)».
    int wanted = box->findText(text);
    if (wanted < 0)
        wanted = box->findText(" (" + text + ")", Qt::MatchEndsWith);
    ASSERT_GE(wanted, 0) << text.toStdString();
    click(box);
    QAbstractItemView *list = box->view();
    // The list pops up asynchronously after the click on the box, so its row rectangles are only
    // valid once it is visible.
    waitUntil([list] { return list->isVisible(); });
    // The list takes no release as a choice within a double click's time of opening.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    // The mouse is moved onto the row before clicking, so the list sees the pointer on the row as
    // a user's hover would leave it.
    const QPoint at = list->visualRect(box->model()->index(wanted, 0)).center();
    QTest::mouseMove(list->viewport(), at);
    click(list->viewport(), at);
    // A successful choice sets the index and closes the pop-up list; both are checked.
    EXPECT_EQ(box->currentIndex(), wanted) << text.toStdString();
    EXPECT_FALSE(list->isVisible());
}

// Runs `open`, which shows a modal dialog, and does with the dialog what `drive` says once it
// is shown; the dialog must be closed by then.
void withDialog(const std::function<void()> &open, const std::function<void(QDialog &)> &drive)
{
    // open() blocks in the dialog's own event loop, so the dialog is found by a 10 ms timer that
    // fires inside that loop. `driven` records that a dialog was seen; `owner` is its parent
    // window, to be reactivated after open() returns.
    bool driven = false;
    QWidget *owner = nullptr;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Until a visible modal dialog exists the timer keeps polling; a dialog that is still
        // being shown is skipped until the next tick.
        if (!dialog || !dialog->isVisible())
            return;
        // The timer stops before drive runs, because drive processes events and the timer would
        // otherwise fire again and drive the same dialog a second time.
        poll.stop();
        driven = true;
        if (dialog->parentWidget())
            owner = dialog->parentWidget()->window();
        // A window manager makes a new dialog active; without one, a click gives no focus.
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        drive(*dialog);
        // If drive left the dialog open, the failure quotes its «refusal» label when there is one,
        // and the dialog is rejected so that open() returns instead of waiting forever.
        if (dialog->isVisible()) {
            const auto *refusal = dialog->findChild<QLabel *>("refusal");
            ADD_FAILURE() << "the dialog " << dialog->windowTitle().toStdString()
                          << " stayed open: " << (refusal ? refusal->text().toStdString() : "");
            dialog->reject();
        }
    });
    poll.start();
    open();
    // If open() returned without a modal dialog ever showing, the timer never drove anything.
    EXPECT_TRUE(driven) << "no dialog was shown";
    // As a window manager does, the window that showed the dialog is active again.
    if (owner) {
        owner->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(owner));
    }
}

// Answers the name dialog that creating a level or an object shows.
void nameInDialog(QAbstractButton *command, const QString &name)
{
    // `name` is captured by reference; this holds because withDialog runs both functions before it
    // returns.
    withDialog([command] { click(command); },
               [&name](QDialog &dialog) {
                   typeInto(named<QLineEdit>(&dialog, "name"), name);
                   click(named(&dialog, "yes"));
               });
}

void clickListItem(QListWidget *list, int row)
{
    ASSERT_NE(list, nullptr);
    // The row must exist: visualItemRect of a missing item would give a rectangle that is not on
    // the list.
    ASSERT_LT(row, list->count());
    click(list->viewport(), list->visualItemRect(list->item(row)).center());
}

// A short sound of a falling tone, 8-bit mono PCM.
void writeSound(const fs::path &file)
{
    // A quarter second at 8000 samples a second: 2000 one-byte samples.
    const int rate = 8000;
    const int samples = rate / 4;
    std::string data;
    for (int i = 0; i < samples; ++i)
        data += char((i * (40 - i * 30 / samples) / 10) % 64 + 96);
    // Writes `value` in little-endian order over `bytes` bytes, as the WAV header fields require;
    // number(2036, 4) gives the bytes F4 07 00 00.
    const auto number = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i)
            text += char((value >> (8 * i)) & 0xFF);
        return text;
    };
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The standard RIFF/WAVE header. The RIFF size is 36 header bytes plus the data; the fmt chunk
    // is 16 bytes long with format 1 (PCM), 1 channel, the rate, a byte rate equal to the rate
    // (one byte per sample), block alignment 1 and 8 bits. Then comes the data chunk with its
    // length.
    out << "RIFF" << number(36 + samples, 4) << "WAVEfmt " << number(16, 4) << number(1, 2)
        << number(1, 2) << number(rate, 4) << number(rate, 4) << number(1, 2) << number(8, 2)
        << "data" << number(samples, 4) << data;
}

} // namespace

// The window and the prompts are held by reference, so both must outlive this object; the program
// folder is copied in.
FirstGame::FirstGame(TMainform &window, ScriptedPrompts &prompts, fs::path programFolder)
    : m_window(window)
    , m_prompts(prompts)
    , m_folder(std::move(programFolder))
{}

QString FirstGame::stepTitle(int step)
{
    // Indexed by step - 1. Any step outside 1..stepCount gets an empty title, which performStep
    // also uses in its trace.
    static const char *const titles[stepCount] = {
        "Новый проект",
        "Фоновый объект и набор плиток",
        "Пол и стена",
        "Герой",
        "Анимации героя",
        "Уровень: карта и герой",
        "Слизень и его траектория",
        "Событие: управление героем",
        "События: столкновение, значение, звук, текст",
        "Компиляция",
    };
    return step >= 1 && step <= stepCount ? QString::fromUtf8(titles[step - 1]) : QString();
}

QString FirstGame::stepPicture(int step)
{
    // Pads the number to two digits with zeros: step 3 gives "step-03", step 10 gives "step-10".
    return QString("step-%1").arg(step, 2, 10, QChar('0'));
}

fs::path FirstGame::projectFile() const
{
    // The tutorial project lives in the program folder's projects/ directory, which
    // copyProgramFolder creates.
    return m_folder / "projects" / (std::string(projectName) + ".zor");
}

void FirstGame::performStep(int step)
{
    // Member pointers in step order; entry step - 1 runs step `step`, so this order must match the
    // titles.
    static constexpr void (FirstGame::*steps[stepCount])() = {&FirstGame::newProject,
                                                              &FirstGame::createFloor,
                                                              &FirstGame::paintFloorAndWall,
                                                              &FirstGame::createHero,
                                                              &FirstGame::animateHero,
                                                              &FirstGame::placeOnLevel,
                                                              &FirstGame::addSlimeWithTrajectory,
                                                              &FirstGame::addStartEvent,
                                                              &FirstGame::addCollisionEvent,
                                                              &FirstGame::compile};
    // Every failure inside the step is reported with the step's title.
    SCOPED_TRACE(stepTitle(step).toStdString());
    // A number out of range is reported as a failure rather than indexing past the table.
    if (step < 1 || step > stepCount)
        ADD_FAILURE() << "no step " << step;
    else
        (this->*steps[step - 1])();
}

QWidget *FirstGame::stepWindow(int step) const
{
    // The widget that shows a step's result. Steps that work in one editor share it, for example 2
    // and 3 in the background editor; numbers outside 1..10 get nullptr.
    switch (step) {
    case 1:
        return &m_window;
    case 2:
    case 3:
        return &m_window.fonEditor();
    case 4:
    case 5:
        return &m_window.activeEditor();
    case 6:
        return &m_window.levelEditor();
    case 7:
        return &m_window.trajectoryPanel();
    case 8:
    case 9:
        return &m_window.eventsEditor();
    case 10:
        return &m_window.console();
    default:
        return nullptr;
    }
}

namespace {

QAbstractButton *commandButton(const TMainform &window, const char *caption)
{
    // Command buttons are looked up by object name, and these names are the buttons' captions.
    return window.findChild<QToolButton *>(QString::fromUtf8(caption));
}

// Opens a definition's menu in the objects list and runs one of its commands.
void objectCommand(TMainform &window, ObjectKind kind, int slot, const char *command)
{
    gui::TfrObjects &list = window.objectsList();
    // The mode button is clicked only when the list shows another kind. The following ASSERT stops
    // the step if the list still shows the wrong kind, since slot numbers count within one kind.
    if (list.mode() != kind)
        click(list.modeButton(kind));
    ASSERT_EQ(list.mode(), kind);
    // The slot's entry button opens the definition's menu, from which the command is chosen.
    click(list.entryButton(slot));
    chooseFromMenu(list.menu(), {QString::fromUtf8(command)});
}

// Runs a command of a menu of the window's top bar.
void windowMenuCommand(const TMainform &window, const char *menu, const char *command)
{
    QToolButton *opener = nullptr;
    // Several tool buttons may carry the same text; only one that owns a QMenu opens a menu, and
    // the last such button found is used.
    for (QToolButton *button : window.findChildren<QToolButton *>()) {
        if (button->text() == QString::fromUtf8(menu) && button->findChild<QMenu *>())
            opener = button;
    }
    ASSERT_NE(opener, nullptr) << menu;
    click(opener);
    chooseFromMenu(opener->findChild<QMenu *>(), {QString::fromUtf8(command)});
}

void openLevel(TMainform &window, int level)
{
    click(window.levelsList().levelButton(level));
    // The level's button opens the levels list's menu; the level editor must be visible
    // afterwards, or later canvas clicks would go nowhere.
    chooseFromMenu(window.levelsList().menu(), {"Открыть уровень"});
    ASSERT_TRUE(window.levelEditor().isVisible());
}

// Where a level pixel lies on the canvas.
QPoint onCanvas(TMainform &window, QPoint level)
{
    // Zoom is a percentage. At 200, level point (112, 128) maps to canvas point (224, 256); at 100
    // the points are the same.
    const int zoom = window.document().zoom();
    return {qRound(level.x() * zoom / 100.0), qRound(level.y() * zoom / 100.0)};
}

// Places a definition on the open level with its menu and a click on the canvas.
void place(TMainform &window, ObjectKind kind, int slot, QPoint at)
{
    objectCommand(window, kind, slot, "Вынести на экран");
    gui::LevelCanvas *canvas = window.levelEditor().canvas();
    const QPoint point = onCanvas(window, at);
    // The mouse is moved onto the point before the click, so the canvas receives a move event
    // there first, as with a real pointer.
    QTest::mouseMove(canvas, point);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, point);
}

// Loads a picture from images/ with an editor's button, as chosen in the file dialog.
void loadPicture(ScriptedPrompts &prompts, const fs::path &folder, QWidget *button,
                 const char *file)
{
    // The file is set before the click that asks for it. Any error the load reports ends up in
    // prompts.errors, which must stay empty.
    prompts.pictureFile = folder / "images" / file;
    click(button);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join("\n").toStdString();
}

QPoint stripFrameCentre(const gui::TfrNewAct &editor, const Tactive1 &sprite, int frame)
{
    const QWidget *box = editor.stripBox();
    // The strip box shows the whole sheet scaled. A frame's centre in sheet pixels is (frame - 1)
    // * width + width / 2; with frames 16 wide, frame 3 gives 40, and a scale of 0.5 puts it at x
    // = 80 in the box. The y coordinate is the sheet's middle row, divided the same way.
    const double scale =
        stripBoxScale(sprite.sheetWidth, sprite.sheetHeight, box->width(), box->height());
    const int width = frameWidth(sprite.sheetWidth, sprite.frameCount);
    return {int(((frame - 1) * width + width / 2) / scale), int(sprite.sheetHeight / 2 / scale)};
}

// Fills the slots of the sequence of a direction and kind with frames of the strip.
void setSequence(TMainform &window, int direction, const char *kind, std::vector<int> frames)
{
    // Where a click on the rose picks each direction 1..8, right first, counter-clockwise.
    static const QPoint directionPoints[] = {{115, 60}, {90, 40}, {65, 20},  {40, 40},
                                             {15, 60},  {40, 90}, {65, 110}, {90, 90}};
    gui::TfrNewAct &editor = window.activeEditor();
    // The rose point picks the direction and the combo box the animation kind; both must be set
    // before slots are filled, because the slots belong to that pair.
    click(editor.rose(), directionPoints[direction - 1]);
    chooseEntry(named<QComboBox>(&editor, "animationKind"), QString::fromUtf8(kind));
    // The current object's data, read after the editor shows it, gives the sheet size and frame
    // count for the clicks.
    const Tactive1 &sprite = window.project().activeObjects[window.currentObject()];
    // Slots count from 1. Each frame is picked on the strip and then dropped on its slot panel:
    // with {2, 1, 3, 1}, slot 4 gets frame 1.
    for (size_t slot = 1; slot <= frames.size(); ++slot) {
        QTest::mouseClick(editor.stripBox(), Qt::LeftButton, {},
                          stripFrameCentre(editor, sprite, frames[slot - 1]));
        click(editor.slotPanel(int(slot)));
    }
}

// The grid column of an object's or a general column's actions.
int gridColumn(int column)
{
    // Column 1 maps to the first grid column after the fixed ones, index fixedColumns; column 3
    // maps to fixedColumns + 2.
    return EventGridLayout::fixedColumns + column - 1;
}

void clickCell(gui::TFrEventsEditor &editor, int event, int column)
{
    QTableView *grid = editor.grid();
    // Events count from 1 and grid rows from 0, so event 2 lies in row 1. `column` is already a
    // grid column here.
    const QModelIndex index = grid->model()->index(event - 1, column);
    click(grid->viewport(), grid->visualRect(index).center());
}

// Adds an action to a cell through its list and the column's menus.
void addAction(gui::TFrEventsEditor &editor, int event, int column, QStringList path)
{
    clickCell(editor, event, gridColumn(column));
    // Every action path starts at the cell list's «Новое действие» entry; callers give only the
    // rest of the path.
    path.prepend("Новое действие");
    chooseFromMenu(editor.actionList(), path);
}

void addActionWithDialog(gui::TFrEventsEditor &editor, int event, int column,
                         const QStringList &path, const std::function<void(QDialog &)> &drive)
{
    withDialog([&] { addAction(editor, event, column, path); }, drive);
}

// Opens the condition chooser for a new event.
gui::TfrNewEvent *newEvent(gui::TFrEventsEditor &editor)
{
    // The chooser must show after the tool button; callers then pick a category and a condition in
    // it.
    click(editor.toolButton(gui::EventsTool::NewEvent));
    EXPECT_TRUE(editor.chooser()->isVisible());
    return editor.chooser();
}

void setGeneralColumns(gui::TFrEventsEditor &editor, bool general)
{
    QToolButton *toggle = editor.toolButton(gui::EventsTool::GeneralColumns);
    // The toggle is clicked only when its state differs, because every click flips it. With
    // general columns off, the action columns are those of the objects list's current kind, so
    // column 1 is active object 1 while the list shows active objects.
    if (toggle->isChecked() != general)
        click(toggle);
    EXPECT_EQ(toggle->isChecked(), general);
}

void chooseNumber(QDialog &dialog, const char *field, int value)
{
    typeNumber(named<QSpinBox>(&dialog, field), value);
}

// Chooses a value of the expression builder's «объект» menu, which a click on it pops up.
void chooseToken(QDialog &dialog, const QStringList &path)
{
    auto *values = named<QPushButton>(&dialog, "объект");
    ASSERT_NE(values, nullptr);
    // The menu is popped up directly below the button, then the path is chosen. The wait for it to
    // close keeps later clicks from landing on a menu that is still showing.
    values->menu()->popup(values->mapToGlobal(QPoint(0, values->height())));
    chooseFromMenu(values->menu(), path);
    waitUntil([values] { return !values->menu()->isVisible(); });
}

void pressKeys(QDialog &dialog, const QStringList &keys)
{
    // Each key button is named "key " and its label, for example "key 1" or "key +".
    for (const QString &key : keys)
        click(named(&dialog, ("key " + key).toUtf8().constData()));
}

// A number typed digit by digit on the builder's keys.
void pressNumber(QDialog &dialog, int number)
{
    // Digit by digit: 128 presses "1", "2", "8".
    for (const QChar digit : QString::number(number))
        pressKeys(dialog, {QString(digit)});
}

// The expression builder's two fields: a value, a comparison, and a number typed on its keys.
void compareTwo(QDialog &dialog, const QStringList &token, const char *comparison, int number)
{
    // The value, then the comparison, then field 2 receives the number from the keys; «yes» closes
    // the dialog.
    chooseToken(dialog, token);
    chooseEntry(named<QComboBox>(&dialog, "operator"), QString::fromUtf8(comparison));
    click(named(&dialog, "field2"));
    pressNumber(dialog, number);
    click(named(&dialog, "yes"));
}

// «установка глобального значения»: glob N = glob N `sign` number, or the number when `sign` is
// empty.
void setGlobal(gui::TFrEventsEditor &editor, int event, int global, const char *sign, int number)
{
    addActionWithDialog(editor, event, 1, {"установка глобального значения"}, [&](QDialog &dialog) {
        chooseNumber(dialog, "global", global);
        // Field 2 is the value side. With a sign, the current value's token goes first, so
        // setGlobal(editor, 3, 2, "+", 1) builds glob2 + 1; with an empty sign only the number is
        // pressed, so the value is set to it.
        click(named(&dialog, "field2"));
        if (*sign) {
            chooseToken(dialog, {"glob", QString("glob%1").arg(global)});
            pressKeys(dialog, {sign});
        }
        pressNumber(dialog, number);
        click(named(&dialog, "yes"));
    });
}

// «рисование примитива» › «drawString»: the text and a global value after it.
void drawValue(gui::TFrEventsEditor &editor, int event, const char *text, int global, int y)
{
    addActionWithDialog(
        editor, event, 1, {"графические примитивы", "рисование примитива"}, [&](QDialog &dialog) {
            clickMark(named<QAbstractButton>(&dialog, "drawString"));
            typeInto(named(&dialog, "textEdit"), QString::fromUtf8(text));
            // The value list names the global value shown after the text, as glob<N>.
            chooseEntry(named<QComboBox>(&dialog, "value"), QString("glob%1").arg(global));
            typeNumber(named<QSpinBox>(&dialog, "x"), 8);
            typeNumber(named<QSpinBox>(&dialog, "y"), y);
            // Each list is given its constant, which chooseEntry finds through the entry's
            // "(constant)" suffix.
            const char *const lists[][2] = {{"горизонталь", "LEFT"},
                                            {"вертикаль", "TOP"},
                                            {"гарнитура", "FACE_SYSTEM"},
                                            {"стиль", "STYLE_BOLD"},
                                            {"размер", "SIZE_MEDIUM"}};
            for (const auto &[list, entry] : lists)
                chooseEntry(named<QComboBox>(&dialog, list), entry);
            click(named(&dialog, "yes"));
        });
}

// Adds «Сравнение двух значений» «уровень == level» to an event's condition.
void limitToLevel(gui::TFrEventsEditor &editor, int event, int level)
{
    // Column 1 is passed as a raw grid column here, not through gridColumn, so it is the condition
    // cell of the event's row.
    clickCell(editor, event, 1);
    chooseFromMenu(editor.conditionMenu(), {"добавить условие"});
    // The category button must be clicked before its menu has the comparison to choose.
    click(editor.chooser()->categoryButton(int(CatalogueMenu::GeneralConditions1)));
    withDialog(
        [&] {
            chooseFromMenu(editor.chooser()->menu(CatalogueMenu::GeneralConditions1),
                           {"Сравнение двух значений"});
        },
        [&](QDialog &dialog) { compareTwo(dialog, {"уровень"}, "Равно", level); });
}

// A new event with a general condition of the menu, through a dialog when `drive` is given.
int newGeneralEvent(TMainform &window, CatalogueMenu menu, const char *condition,
                    const std::function<void(QDialog &)> &drive = {})
{
    // The new event is taken to be the last, so eventCount after the choice is its number;
    // addCoinCounter checks this with event 3.
    gui::TFrEventsEditor &editor = window.eventsEditor();
    gui::TfrNewEvent *chooser = newEvent(editor);
    click(chooser->categoryButton(int(menu)));
    const auto choose = [&] {
        chooseFromMenu(chooser->menu(menu), {QString::fromUtf8(condition)});
    };
    // Conditions that ask for details open a dialog and go through withDialog; the others are
    // chosen directly.
    if (drive)
        withDialog(choose, drive);
    else
        choose();
    return window.project().eventCount;
}

// Paints or erases cells of the open background editor's map with the brush.
void brushCells(gui::TfrNewFon &editor, Qt::MouseButton button, const std::vector<MapCell> &cells)
{
    // The brush always uses the first tile of the palette. With the right button the clicks erase,
    // which is how addDoor cuts the gap.
    clickListItem(editor.palette(), 0);
    click(named(&editor, "brushTool"));
    for (const MapCell cell : cells)
        QTest::mouseClick(editor.mapView(), button, {}, editor.mapView()->cellCentre(cell));
}

} // namespace

fs::path copyProgramFolder(const fs::path &staged, const fs::path &root)
{
    // System and images are copied, so the test can change them; projects/ starts empty. wtk is
    // linked, not copied, and points at the staged folder.
    fs::create_directories(root);
    for (const char *part : {"System", "images"})
        fs::copy(staged / part, root / part, fs::copy_options::recursive);
    fs::create_directories(root / "projects");
    fs::create_directory_symlink(staged / "wtk", root / "wtk");
    return root;
}

QString FirstGame::wholeStepTitle(int step)
{
    // The seven steps of the second chapter, indexed by step - 1 like the first chapter's titles.
    static const char *const titles[wholeStepCount] = {
        "Имя игры и производитель", "Монета и счётчик", "Жизни",
        "Таймер и конец игры",      "Второй уровень",   "Дверь",
        "Сборка целой игры",
    };
    return step >= 1 && step <= wholeStepCount ? QString::fromUtf8(titles[step - 1]) : QString();
}

QString FirstGame::wholeStepPicture(int step)
{
    // Two digits as for stepPicture: step 7 gives "whole-07".
    return QString("whole-%1").arg(step, 2, 10, QChar('0'));
}

void FirstGame::performWholeStep(int step)
{
    // The last whole step reuses compile, so the build is checked again with everything added.
    static constexpr void (FirstGame::*steps[wholeStepCount])() = {
        &FirstGame::nameTheGame,    &FirstGame::addCoinCounter,
        &FirstGame::addLives,       &FirstGame::addTimerAndGameOver,
        &FirstGame::addSecondLevel, &FirstGame::addDoor,
        &FirstGame::compile};
    SCOPED_TRACE(wholeStepTitle(step).toStdString());
    if (step < 1 || step > wholeStepCount)
        ADD_FAILURE() << "no step " << step;
    else
        (this->*steps[step - 1])();
}

QWidget *FirstGame::wholeStepWindow(int step) const
{
    // Steps 2, 3, 4 and 6 end in the events editor, 5 in the level editor and 7 in the build
    // console.
    switch (step) {
    case 1:
        return &m_window;
    case 2:
    case 3:
    case 4:
    case 6:
        return &m_window.eventsEditor();
    case 5:
        return &m_window.levelEditor();
    case 7:
        return &m_window.console();
    default:
        return nullptr;
    }
}

void FirstGame::newProject()
{
    // The window must be active before the first click, or keyboard focus and later dialogs would
    // not reach it.
    m_window.show();
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    click(commandButton(m_window, "Создать"));
    // The save path is put in place before «Сохранить как...» asks for it. The checks confirm that
    // the file exists and that the project now names it.
    m_prompts.fileToSave = projectFile();
    windowMenuCommand(m_window, "Файл", "Сохранить как...");
    EXPECT_TRUE(fs::exists(projectFile()));
    EXPECT_EQ(m_window.project().projectFile, projectFile().string());
    EXPECT_TRUE(m_window.levelsColumn()->isVisible());
}

void FirstGame::createFloor()
{
    nameInDialog(commandButton(m_window, "Фон"), "пол");
    ASSERT_EQ(m_window.project().fonCount, 1);
    objectCommand(m_window, ObjectKind::Fon, 1, "Открыть");
    gui::TfrNewFon &editor = m_window.fonEditor();
    ASSERT_TRUE(editor.isVisible());
    // The tile picture is loaded before the sizes are typed. The checks expect 4 in the first
    // field to give tiles 64 pixels wide and a palette of four tiles, and 15 columns a map 240
    // pixels wide.
    loadPicture(m_prompts, m_folder, named(&editor, "loadTiles"), "ground.png");
    typeNumber(named<QSpinBox>(&editor, "SpinEdit1"), 4);
    typeNumber(named<QSpinBox>(&editor, "SpinEdit2"), 1);
    typeNumber(named<QSpinBox>(&editor, "SpinEdit3"), mapColumns);
    typeNumber(named<QSpinBox>(&editor, "SpinEdit4"), mapRows);
    const Tfon1 &floor = m_window.project().fonObjects[1];
    EXPECT_EQ(floor.tilesWidth, 4 * tileSide);
    EXPECT_EQ(floor.mapWidth, mapColumns * tileSide);
    EXPECT_EQ(editor.palette()->count(), 4);
}

void FirstGame::paintFloorAndWall()
{
    // The floor: one tile over the whole map, a rectangle from corner to corner.
    gui::TfrNewFon &editor = m_window.fonEditor();
    clickListItem(editor.palette(), 0);
    click(named(&editor, "rectangleTool"));
    gui::FonMapView *map = editor.mapView();
    // A press on cell (1, 1), a move and a release on (15, 20) draw one rectangle; cells are
    // indexed [row][column] from 1, so both corners are checked.
    QTest::mousePress(map, Qt::LeftButton, {}, map->cellCentre({1, 1}));
    QTest::mouseMove(map, map->cellCentre({mapColumns, mapRows}));
    QTest::mouseRelease(map, Qt::LeftButton, {}, map->cellCentre({mapColumns, mapRows}));
    const Tfon1 &floor = m_window.project().fonObjects[1];
    EXPECT_EQ(floor.cells[1][1], 1);
    EXPECT_EQ(floor.cells[mapRows][mapColumns], 1);

    // The wall stops the hero, so it is an object of its own, an obstacle: a column of hedge
    // painted with the brush over the same map size, so that both lie at the level's corner.
    nameInDialog(commandButton(m_window, "Фон"), "стена");
    ASSERT_EQ(m_window.project().fonCount, 2);
    objectCommand(m_window, ObjectKind::Fon, 2, "Открыть");
    // The second definition must be the one open, or the wall would be painted over the floor's
    // map.
    ASSERT_EQ(editor.object(), 2);
    loadPicture(m_prompts, m_folder, named(&editor, "loadTiles"), "hedge.png");
    typeNumber(named<QSpinBox>(&editor, "SpinEdit1"), 2);
    typeNumber(named<QSpinBox>(&editor, "SpinEdit2"), 1);
    typeNumber(named<QSpinBox>(&editor, "SpinEdit3"), mapColumns);
    typeNumber(named<QSpinBox>(&editor, "SpinEdit4"), mapRows);
    clickMark(named<QAbstractButton>(&editor, "fonKind1"));
    clickListItem(editor.palette(), 0);
    click(named(&editor, "brushTool"));
    // The column holding wallX; a wallX of 96 would give 96 / 16 + 1 = 7.
    const int column = wallX / tileSide + 1;
    QTest::mousePress(map, Qt::LeftButton, {}, map->cellCentre({column, 1}));
    // Dragging cell by cell paints every row of the column. The cells left of it must stay empty,
    // which shows that only that column was painted.
    for (int row = 2; row <= mapRows; ++row)
        QTest::mouseMove(map, map->cellCentre({column, row}));
    QTest::mouseRelease(map, Qt::LeftButton, {}, map->cellCentre({column, mapRows}));
    const Tfon1 &wall = m_window.project().fonObjects[2];
    EXPECT_EQ(wall.fonKind, 1);
    for (int row = 1; row <= mapRows; ++row) {
        EXPECT_EQ(wall.cells[row][column], 1) << row;
        EXPECT_EQ(wall.cells[row][column - 1], 0) << row;
    }
}

void FirstGame::createHero()
{
    // The hero is the first active definition; later steps refer to it as slot 1 and object 1.
    nameInDialog(commandButton(m_window, "Активный"), "герой");
    ASSERT_EQ(m_window.project().activeCount, 1);
    objectCommand(m_window, ObjectKind::Active, 1, "Открыть");
    gui::TfrNewAct &editor = m_window.activeEditor();
    ASSERT_TRUE(editor.isVisible());
    loadPicture(m_prompts, m_folder, named(&editor, "loadStrip"), "hero.png");
    typeNumber(named<QSpinBox>(&editor, "seQuanCadre"), heroFrames);
    clickMark(named<QAbstractButton>(&editor, "sCheckBox1"));
    // The transparency mark is clicked before the speed is typed; the checks expect both to reach
    // the definition along with the frame count.
    typeNumber(named<QSpinBox>(&editor, "tSpinEdit1"), heroSpeed);
    const Tactive1 &hero = m_window.project().activeObjects[1];
    EXPECT_EQ(hero.frameCount, heroFrames);
    EXPECT_EQ(hero.previewWidth, heroWidth);
    EXPECT_EQ(hero.transparent, 1);
    EXPECT_EQ(hero.moveSpeed, heroSpeed);
}

void FirstGame::animateHero()
{
    // Right (direction 1) and left (direction 5): standing on one frame, walking on four.
    setSequence(m_window, 1, "Остановка", {1});
    setSequence(m_window, 1, "Перемещение", {2, 1, 3, 1});
    setSequence(m_window, 5, "Остановка", {4});
    setSequence(m_window, 5, "Перемещение", {5, 4, 6, 4});
    const Tactive1 &hero = m_window.project().activeObjects[1];
    constexpr int standing = 1;
    constexpr int walking = 2;
    // anim is indexed [slot][direction][kind]: slot 4 of walking right holds frame 1, the last of
    // {2, 1, 3, 1}.
    EXPECT_EQ(hero.anim[1][1][standing], 1);
    EXPECT_EQ(hero.anim[4][1][walking], 1);
    EXPECT_EQ(hero.anim[3][1][walking], 3);
    EXPECT_EQ(hero.anim[1][5][standing], 4);
    EXPECT_EQ(hero.anim[3][5][walking], 6);
}

void FirstGame::placeOnLevel()
{
    nameInDialog(commandButton(m_window, "Уровень"), "Поле");
    ASSERT_EQ(m_window.project().levelCount, 1);
    openLevel(m_window, 1);
    // At the level's corner: a click a pixel into it, as the grid takes it to the corner.
    place(m_window, ObjectKind::Fon, 1, {1, 1});
    place(m_window, ObjectKind::Fon, 2, {1, 1});
    place(m_window, ObjectKind::Active, 1, {heroX, heroY});
    const Project &project = m_window.project();
    ASSERT_EQ(project.levelFon[1].fonPlacedCount, 2);
    // The second placed background is definition 2, the wall, so placement keeps the click order.
    EXPECT_EQ(project.fonPlaced[1][2].object, 2);
    for (int placed = 1; placed <= 2; ++placed) {
        EXPECT_EQ(project.fonPlaced[1][placed].x, 0) << placed;
        EXPECT_EQ(project.fonPlaced[1][placed].y, 0) << placed;
    }
    ASSERT_EQ(project.levelActive[1].activePlacedCount, 1);
    EXPECT_EQ(project.activePlaced[1][1].x, heroX);
    EXPECT_EQ(project.activePlaced[1][1].y, heroY);
}

void FirstGame::addSlimeWithTrajectory()
{
    // The slime becomes active slot 2, which the trajectory and the collision event use.
    nameInDialog(commandButton(m_window, "Активный"), "слизень");
    objectCommand(m_window, ObjectKind::Active, 2, "Открыть");
    gui::TfrNewAct &editor = m_window.activeEditor();
    loadPicture(m_prompts, m_folder, named(&editor, "loadStrip"), "slime.png");
    typeNumber(named<QSpinBox>(&editor, "seQuanCadre"), slimeFrames);
    clickMark(named<QAbstractButton>(&editor, "sCheckBox1"));
    setSequence(m_window, 1, "Перемещение", {1, 2});

    openLevel(m_window, 1);
    place(m_window, ObjectKind::Active, 2, slimeStart);
    // With the slime placed, the trajectory button opens the panel, whose path number starts at 1.
    click(named(&m_window.levelEditor(), "trajectoryButton"));
    gui::TfrRed_gener &panel = m_window.trajectoryPanel();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.pathNumber()->value(), 1);
    gui::LevelCanvas *canvas = m_window.levelEditor().canvas();
    // Each canvas click adds a point, so the path has the start and the turn, in that order.
    for (QPoint point : {slimeStart, slimeTurn})
        click(canvas, onCanvas(m_window, point));
    // From the turn back to the start.
    typeNumber(panel.startPoint(), 2);
    typeNumber(panel.direction(1), 1);
    const Trajectory &path = m_window.project().paths[1][1];
    ASSERT_EQ(path.pointCount, 2);
    EXPECT_EQ(path.points[2].x, slimeTurn.x());
    EXPECT_EQ(path.points[2].y, slimeTurn.y());
}

void FirstGame::addStartEvent()
{
    // On this level the hero walks as seen from above.
    objectCommand(m_window, ObjectKind::Active, 1, "Открыть");
    // The control kind is stored per level, so it is checked on level 1's entry.
    clickMark(named<QAbstractButton>(&m_window.activeEditor(), "controlKind1"));
    EXPECT_EQ(m_window.project().levelActive[1].controlKind[1], 1);

    click(commandButton(m_window, "События"));
    gui::TFrEventsEditor &editor = m_window.eventsEditor();
    ASSERT_TRUE(editor.isVisible());
    gui::TfrNewEvent *chooser = newEvent(editor);
    click(chooser->categoryButton(int(CatalogueMenu::GeneralConditions3)));
    chooseFromMenu(chooser->menu(CatalogueMenu::GeneralConditions3), {"Начало уровня"});
    ASSERT_EQ(m_window.project().eventCount, 1);

    // The hero's and the slime's columns.
    setGeneralColumns(editor, false);
    if (m_window.objectsList().mode() != ObjectKind::Active)
        click(m_window.objectsList().modeButton(ObjectKind::Active));
    addAction(editor, 1, 1, {"режим", "управление игроком"});
    // The trajectory dialog asks for the path number; 1 is the path made in step 7.
    addActionWithDialog(editor, 1, 2, {"режим", "перемещение по траектории"}, [](QDialog &dialog) {
        chooseNumber(dialog, "number", 1);
        click(named(&dialog, "yes"));
    });
    const TEvent &event = m_window.project().events[1];
    EXPECT_EQ(event.condText, "Начало уровня");
    EXPECT_EQ(event.actActCount[1], 1);
    EXPECT_EQ(event.actActCount[2], 1);
}

void FirstGame::addCollisionEvent()
{
    // When the hero meets the slime: a global value goes up, a sound plays, a text is shown.
    gui::TFrEventsEditor &editor = m_window.eventsEditor();
    gui::TfrNewEvent *chooser = newEvent(editor);
    // Row 0 of the active list is the hero; the dialog's number 2 names the slime, giving the
    // condition text checked below.
    clickListItem(chooser->activeList(), 0);
    withDialog(
        [&] {
            chooseFromMenu(chooser->menu(CatalogueMenu::ActiveConditions),
                           {"столкновение", "с активным объектом"});
        },
        [](QDialog &dialog) {
            chooseNumber(dialog, "number", 2);
            click(named(&dialog, "yes"));
        });
    ASSERT_EQ(m_window.project().eventCount, 2);

    setGeneralColumns(editor, true);
    // Column 1 of the general columns: glob1 is set to 1 by its key alone, since no sign or token
    // is entered.
    addActionWithDialog(editor, 2, 1, {"установка глобального значения"}, [](QDialog &dialog) {
        chooseNumber(dialog, "global", 1);
        click(named(&dialog, "field2"));
        click(named(&dialog, "key 1"));
        click(named(&dialog, "yes"));
    });
    const fs::path sound = m_folder / "sounds" / "boing.wav";
    // The sound is written just before it is chosen; the last checks expect a copy in the
    // project's res folder.
    writeSound(sound);
    m_prompts.soundFile = sound;
    addAction(editor, 2, 2, {"Воспроизвести файл"});
    addActionWithDialog(editor, 2, 1, {"графические примитивы", "рисование примитива"},
                        [](QDialog &dialog) {
                            clickMark(named<QAbstractButton>(&dialog, "drawString"));
                            typeInto(named(&dialog, "textEdit"), "Ой!");
                            typeNumber(named<QSpinBox>(&dialog, "x"), 8);
                            typeNumber(named<QSpinBox>(&dialog, "y"), 8);
                            const char *const lists[][2] = {{"горизонталь", "LEFT"},
                                                            {"вертикаль", "TOP"},
                                                            {"гарнитура", "FACE_SYSTEM"},
                                                            {"стиль", "STYLE_BOLD"},
                                                            {"размер", "SIZE_MEDIUM"}};
                            for (const auto &[list, entry] : lists)
                                chooseEntry(named<QComboBox>(&dialog, list), entry);
                            click(named(&dialog, "yes"));
                        });
    const TEvent &event = m_window.project().events[2];
    EXPECT_EQ(event.condText, "столкновение акт[1] с акт[2]");
    EXPECT_EQ(event.generalCount[1], 2);
    EXPECT_EQ(event.generalCount[2], 1);
    EXPECT_TRUE(fs::exists(fs::path(m_window.project().projectDir) / "res" / "boing.wav"));
    EXPECT_TRUE(m_prompts.errors.isEmpty()) << m_prompts.errors.join("\n").toStdString();
}

void FirstGame::compile()
{
    bool finished = false;
    BuildResult result;
    // The connection is made before the click, so a build that finishes quickly still sets
    // `finished`.
    const QMetaObject::Connection connection = QObject::connect(
        &m_window.buildPipeline(), &BuildPipeline::finished, [&](const BuildResult &done) {
            finished = true;
            result = done;
        });
    click(commandButton(m_window, "Компил."));
    waitUntil([&] { return finished; });
    // The connection is removed before returning, because the lambda writes to locals of this
    // call.
    QObject::disconnect(connection);
    // On failure, the build message and the console text are both reported.
    EXPECT_TRUE(result.succeeded()) << result.message << "\n"
                                    << m_window.console().text().toStdString();
    EXPECT_TRUE(m_window.console().isVisible());
}

} // namespace zor::test

namespace zor::test {

void FirstGame::nameTheGame()
{
    // The console of an earlier build is closed with its «OK».
    if (m_window.console().isVisible())
        click(named(&m_window.console(), "ok"));
    EXPECT_FALSE(m_window.console().isVisible());
    withDialog([this] { windowMenuCommand(m_window, "Настройки", "Настройки мидлета"); },
               [](QDialog &dialog) {
                   // retype replaces the fields' current text with the game's name and vendor.
                   retype(named<QLineEdit>(&dialog, "midletName"), gameName);
                   retype(named<QLineEdit>(&dialog, "midletVendor"), QString::fromUtf8(gameVendor));
                   click(named(&dialog, "yes"));
               });
    EXPECT_EQ(m_window.project().midletName, gameName);
    EXPECT_EQ(m_window.project().midletVendor, gameVendor);
}

void FirstGame::addCoinCounter()
{
    // The coin, a strip of four frames turning, lies in the hero's way.
    nameInDialog(commandButton(m_window, "Активный"), "монета");
    // After the hero and the slime, the coin is active slot 3, and it becomes the third object
    // placed on level 1.
    ASSERT_EQ(m_window.project().activeCount, 3);
    objectCommand(m_window, ObjectKind::Active, 3, "Открыть");
    gui::TfrNewAct &sprite = m_window.activeEditor();
    loadPicture(m_prompts, m_folder, named(&sprite, "loadStrip"), "coin.png");
    typeNumber(named<QSpinBox>(&sprite, "seQuanCadre"), 4);
    clickMark(named<QAbstractButton>(&sprite, "sCheckBox1"));
    // All four frames go into standing, so the coin turns while it stays put.
    setSequence(m_window, 1, "Остановка", {1, 2, 3, 4});
    openLevel(m_window, 1);
    place(m_window, ObjectKind::Active, 3, {coinX, coinY});
    ASSERT_EQ(m_window.project().levelActive[1].activePlacedCount, 3);

    // Touched, it counts in glob2, vanishes and rings; the counter shows all the time.
    click(commandButton(m_window, "События"));
    gui::TFrEventsEditor &editor = m_window.eventsEditor();
    gui::TfrNewEvent *chooser = newEvent(editor);
    // Hero (row 0) meets object 3, the coin; this becomes event 3.
    clickListItem(chooser->activeList(), 0);
    withDialog(
        [&] {
            chooseFromMenu(chooser->menu(CatalogueMenu::ActiveConditions),
                           {"столкновение", "с активным объектом"});
        },
        [](QDialog &dialog) {
            chooseNumber(dialog, "number", 3);
            click(named(&dialog, "yes"));
        });
    const int touched = m_window.project().eventCount;
    ASSERT_EQ(touched, 3);
    setGeneralColumns(editor, true);
    setGlobal(editor, touched, 2, "+", 1);
    const fs::path sound = m_folder / "sounds" / "coin.wav";
    writeSound(sound);
    m_prompts.soundFile = sound;
    addAction(editor, touched, 2, {"Воспроизвести файл"});
    // The invisibility action belongs to the coin's own column, so general columns are turned off
    // and the list shown on active objects.
    setGeneralColumns(editor, false);
    if (m_window.objectsList().mode() != ObjectKind::Active)
        click(m_window.objectsList().modeButton(ObjectKind::Active));
    addAction(editor, touched, 3, {"видимость", "невидимый"});

    // «Всегда» becomes event 4, which draws the counter; addLives adds the lives line to it.
    const int always = newGeneralEvent(m_window, CatalogueMenu::GeneralConditions1, "Всегда");
    setGeneralColumns(editor, true);
    drawValue(editor, always, "Монеты: ", 2, 24);
    const Project &project = m_window.project();
    EXPECT_EQ(project.events[touched].generalCount[1], 1);
    EXPECT_EQ(project.events[touched].generalCount[2], 1);
    EXPECT_EQ(project.events[touched].actActCount[3], 1);
    EXPECT_EQ(project.events[always].condText, "Всегда");
    EXPECT_TRUE(m_prompts.errors.isEmpty()) << m_prompts.errors.join("\n").toStdString();
}

void FirstGame::addLives()
{
    // Three lives at the start of the game: on level 1 only, or every level would give them
    // again.
    gui::TFrEventsEditor &editor = m_window.eventsEditor();
    const int start = newGeneralEvent(m_window, CatalogueMenu::GeneralConditions3, "Начало уровня");
    // Restricting the event to level 1 means the second level does not hand out the lives again.
    limitToLevel(editor, start, 1);
    setGeneralColumns(editor, true);
    setGlobal(editor, start, 3, "", lives);
    // The expected text, double space included, is what the project stores for the combined
    // condition.
    EXPECT_EQ(m_window.project().events[start].condText, "Начало уровня и  уровень ==1");

    // The slime's touch (the first chapter's event 2) takes a life and puts the hero back at
    // its start.
    constexpr int touch = 2;
    // Event 2's general column 1 already holds glob1 = 1, so after this it has two actions, plus
    // the lives line for three at the end.
    setGlobal(editor, touch, 3, "-", 1);
    setGeneralColumns(editor, false);
    // Each axis is set by its own action in the hero's column, with the hero's starting coordinate
    // typed on the keys.
    const auto moveTo = [&](const char *axis, int value) {
        addActionWithDialog(editor, touch, 1, {"позиция", QString("задать ") + axis},
                            [value](QDialog &dialog) {
                                pressNumber(dialog, value);
                                click(named(&dialog, "yes"));
                            });
    };
    moveTo("Х", heroX);
    moveTo("Y", heroY);
    setGeneralColumns(editor, true);
    // Event 4 is the «Всегда» event from addCoinCounter; the lives line goes 16 pixels under the
    // coin counter.
    drawValue(editor, 4, "Жизни: ", 3, 40);
    const Project &project = m_window.project();
    EXPECT_EQ(project.events[touch].generalCount[1], 3);
    EXPECT_EQ(project.events[touch].actActCount[1], 2);
    EXPECT_EQ(project.events[4].generalCount[1], 2);
}

void FirstGame::addTimerAndGameOver()
{
    // A minute for each level, from its start; the time up or the lives gone end the game.
    gui::TFrEventsEditor &editor = m_window.eventsEditor();
    setGeneralColumns(editor, true);
    // The timer action goes into general column 4 of event 1, the level start, so each level
    // starts its own minute.
    addActionWithDialog(editor, 1, 4, {"Запуск 1 таймера"}, [](QDialog &dialog) {
        retype(named<QLineEdit>(&dialog, "minutes"), "1");
        click(named(&dialog, "yes"));
    });
    const int timeUp =
        newGeneralEvent(m_window, CatalogueMenu::GeneralConditions5, "Финиш 1 таймера");
    setGeneralColumns(editor, true);
    addAction(editor, timeUp, 3, {"конец игры"});
    // The lives run out when glob3 ≤ 0, entered as a comparison of a global value with 0.
    const int noLives =
        newGeneralEvent(m_window, CatalogueMenu::GeneralConditions1,
                        "Сравнение глобального значения", [](QDialog &dialog) {
                            chooseNumber(dialog, "global", 3);
                            chooseEntry(named<QComboBox>(&dialog, "operator"), "Меньше или равно");
                            click(named(&dialog, "field2"));
                            pressKeys(dialog, {"0"});
                            click(named(&dialog, "yes"));
                        });
    setGeneralColumns(editor, true);
    addAction(editor, noLives, 3, {"конец игры"});
    const Project &project = m_window.project();
    EXPECT_EQ(project.events[1].generalCount[4], 1);
    EXPECT_EQ(project.events[timeUp].generalCount[3], 1);
    EXPECT_EQ(project.events[noLives].condText, "glob[3]<=0");
    EXPECT_EQ(project.events[noLives].generalCount[3], 1);
}

void FirstGame::addSecondLevel()
{
    // The garden: the floor and the hero, who walks there as on the field. The control type
    // belongs to the level chosen in the levels list.
    nameInDialog(commandButton(m_window, "Уровень"), "Сад");
    ASSERT_EQ(m_window.project().levelCount, 2);
    // Level 2 is opened before placing, so the placements and the control kind go to it.
    openLevel(m_window, 2);
    place(m_window, ObjectKind::Fon, 1, {1, 1});
    place(m_window, ObjectKind::Active, 1, {heroX, heroY});
    objectCommand(m_window, ObjectKind::Active, 1, "Открыть");
    clickMark(named<QAbstractButton>(&m_window.activeEditor(), "controlKind1"));
    // Opening level 2 again returns from the sprite editor to the level editor, the window step 5
    // is shown with.
    openLevel(m_window, 2);
    const Project &project = m_window.project();
    EXPECT_EQ(project.levelFon[2].fonPlacedCount, 1);
    EXPECT_EQ(project.levelActive[2].activePlacedCount, 1);
    EXPECT_EQ(project.levelActive[2].controlKind[1], 1);
}

void FirstGame::addDoor()
{
    // A gap of two cells in the wall, where the hero walks, closed by a door: an obstacle of
    // its own that opens once a coin is collected.
    const int gapColumn = wallX / tileSide + 1;
    const int gapRow = heroY / tileSide + 1;
    objectCommand(m_window, ObjectKind::Fon, 2, "Открыть");
    gui::TfrNewFon &editor = m_window.fonEditor();
    brushCells(editor, Qt::RightButton, {{gapColumn, gapRow}, {gapColumn, gapRow + 1}});
    EXPECT_EQ(m_window.project().fonObjects[2].cells[gapRow][gapColumn], 0);

    nameInDialog(commandButton(m_window, "Фон"), "дверь");
    ASSERT_EQ(m_window.project().fonCount, 3);
    objectCommand(m_window, ObjectKind::Fon, 3, "Открыть");
    loadPicture(m_prompts, m_folder, named(&editor, "loadTiles"), "door.png");
    // All four sizes 1: the door is one tile on a one-cell map.
    for (const char *field : {"SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4"})
        typeNumber(named<QSpinBox>(&editor, field), 1);
    clickMark(named<QAbstractButton>(&editor, "fonKind1"));
    brushCells(editor, Qt::LeftButton, {{1, 1}});
    EXPECT_EQ(m_window.project().fonObjects[3].cells[1][1], 1);
    openLevel(m_window, 1);
    // The door goes where the gap is: the wall's x and the hero's y, in level pixels.
    place(m_window, ObjectKind::Fon, 3, {wallX, heroY});

    // Open once a coin is in glob2; past the wall the next level starts, from level 1 only.
    click(commandButton(m_window, "События"));
    gui::TFrEventsEditor &events = m_window.eventsEditor();
    const int open =
        newGeneralEvent(m_window, CatalogueMenu::GeneralConditions1,
                        "Сравнение глобального значения", [](QDialog &dialog) {
                            chooseNumber(dialog, "global", 2);
                            chooseEntry(named<QComboBox>(&dialog, "operator"), "Больше или равно");
                            click(named(&dialog, "field2"));
                            pressKeys(dialog, {"1"});
                            click(named(&dialog, "yes"));
                        });
    setGeneralColumns(events, false);
    // With the list on background objects and general columns off, column 3 is background 3, the
    // door, which gets both actions.
    click(m_window.objectsList().modeButton(ObjectKind::Fon));
    addAction(events, open, 3, {"Препятствие", "Не является"});
    addAction(events, open, 3, {"Видимость", "Невидимый"});
    const int past = newGeneralEvent(
        m_window, CatalogueMenu::GeneralConditions1, "Сравнение двух значений",
        [](QDialog &dialog) {
            // The hero's X must exceed the wall's x plus one tile, so the condition holds only
            // once the hero is past the wall's column.
            compareTwo(dialog, {"Х[объект]", "Х[объект1]"}, "Больше", wallX + tileSide);
        });
    limitToLevel(events, past, 1);
    setGeneralColumns(events, true);
    addAction(events, past, 3, {"следующий уровень"});
    const Project &project = m_window.project();
    EXPECT_EQ(project.levelFon[1].fonPlacedCount, 3);
    EXPECT_EQ(project.events[open].fonActCount[3], 2);
    EXPECT_EQ(project.events[past].generalCount[3], 1);
    EXPECT_TRUE(m_prompts.errors.isEmpty()) << m_prompts.errors.join("\n").toStdString();
}

} // namespace zor::test
