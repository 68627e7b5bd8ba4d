#include "demoproject.h"
#include "gameproject.h"
#include "gamerunner.h"
#include "pixelart.h"
#include "support/testsupport.h"

#include "base/pngfile.h"
#include "model/projectfile.h"
#include "model/projectstate.h"

#include "events/phonekeys.h"
#include "events/primitive.h"
#include "events/valuedialogs.h"
#include "events/valuetokens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace fs = std::filesystem;

namespace zor::game {
namespace {

// Every value token of the expression builder that a statement of any column may use, and
// the two that need the loops of text and indicator objects, which the general columns lack.
const std::string anyColumnTokens = "минуты+секунды+сотые+высота+ширина+уровень+rand+Х[объект3]+"
                                    "Y[объект3]+Х[фон2]+Y[фон2]+glob4+abs(0-5)";
const std::string objectColumnTokens = "позиция[текст1]+кол[индикатор1]";

const std::uint32_t red = makeColour(255, 0, 0);
const std::uint32_t green = makeColour(0, 200, 0);
const std::uint32_t blue = makeColour(0, 0, 255);
const std::uint32_t yellow = makeColour(255, 255, 0);

ItemValues builderValues(BuilderMode mode, const std::string &tokens)
{
    switch (mode) {
    case BuilderMode::CompareTwo:
        return expression(mode, tokens, ">", "5");
    case BuilderMode::CompareGlobal:
        return expression(mode, "", "<", tokens, 2);
    case BuilderMode::CompareWithValue:
        return expression(mode, "", "!=", tokens);
    case BuilderMode::EnterGlobal:
        return expression(mode, "", "", tokens, 3);
    case BuilderMode::EnterValue:
        return expression(mode, "", "", tokens);
    }
    return {};
}

// The drawing primitives of every kind, the text with every entry its dialog's lists offer.
std::vector<Primitive> everyPrimitive()
{
    std::vector<Primitive> primitives;
    for (const PrimitiveKindInfo &kind : primitiveKinds()) {
        Primitive p;
        p.kind = kind.kind;
        p.shapeColour = green;
        p.parameters = {10, 20, 30, 40, 0, 270};
        p.text = "Счёт \"1\"";
        p.x = 5;
        p.y = 300;
        p.textColour = yellow;
        size_t longest = 1;
        for (size_t list = 0; list < primitiveTextListCount; ++list)
            longest = std::max(longest, primitiveListInfo(PrimitiveTextList(list)).options.size());
        const size_t texts = kind.kind == PrimitiveKind::DrawString ? longest : 1;
        for (size_t entry = 0; entry < texts; ++entry) {
            for (size_t list = 0; list < primitiveTextListCount; ++list) {
                const auto options = primitiveListInfo(PrimitiveTextList(list)).options;
                p.listTexts[list] = options[entry % options.size()];
            }
            primitives.push_back(p);
        }
        // And once with every value a line of text may show.
        if (kind.kind == PrimitiveKind::DrawString) {
            for (const PrimitiveValue &value : primitiveValues(3)) {
                p.value = value.text;
                primitives.push_back(p);
            }
        }
    }
    return primitives;
}

// Three definitions of each kind, placed on level 1; level 2 holds only the first of each,
// so that statements naming the others run no loop there.
void addObjects(Project &p)
{
    const int sky = addFon(p, {.name = "sky",
                               .tiles = strip(16, 16, {blue, green}),
                               .tileCols = 2,
                               .map = {"1212121212121212", "2121212121212121"}});
    const int wall = addFon(p, {.name = "wall",
                                .tiles = strip(16, 16, {red, yellow}),
                                .tileCols = 2,
                                .map = {"1..2", "1..2", "1111"},
                                .kind = Obstacle,
                                .transparent = true});
    const int ladder = addFon(p, {.name = "ladder",
                                  .tiles = solid(16, 16, yellow),
                                  .map = {"1", "1", "1", "1"},
                                  .kind = Ladder});
    for (int n = 1; n <= 3; ++n) {
        const int object = addActive(p, {.name = "obj" + std::to_string(n),
                                         .sheet = strip(12, 14, {red, green, blue}),
                                         .frameCount = 3,
                                         .speed = 3 * n,
                                         .transparent = n == 2,
                                         .properties = {"1", "-2", "3+4", "0", std::to_string(n)}});
        setAnimation(p, object, Standing, {1});
        setAnimation(p, object, Moving, 1, {2, 3});
        setAnimation(p, object, Moving, 5, {0, 3, 0, 2});
        setAnimation(p, object, Attacking, {3, 2, 1});
        setControl(p, 1, object, n);
        setControl(p, 2, object, PersonTopDown);
    }
    placeFon(p, 1, sky, 0, 0);
    placeFon(p, 1, wall, 100, 200);
    placeFon(p, 1, wall, 170, 210);
    placeFon(p, 1, ladder, 60, 150);
    placeActive(p, 1, 1, 20, 20);
    placeActive(p, 1, 2, 200, 40);
    placeActive(p, 1, 3, 120, 100);
    placeActive(p, 1, 3, 20, 250);
    placeFon(p, 2, sky, 0, 0);
    placeActive(p, 2, 1, 50, 50);
    setPath(p, 1, 1,
            {{.x = 30, .y = 30, .next = {2, 3}},
             {.x = 200, .y = 60},
             {.x = 90, .y = 280, .next = {1}}});
}

EventItem keyPressed(const std::string &key)
{
    ItemValues values;
    values.k1 = key;
    values.k2 = key;
    return item(CatalogueMenu::GeneralConditions4, {"Нажатие на клавишу..."}, values);
}

EventItem globalIs(int global, const std::string &op, int value)
{
    return item(CatalogueMenu::GeneralConditions1, {"Сравнение глобального значения"},
                expression(BuilderMode::CompareGlobal, "", op, std::to_string(value), global));
}

EventItem addToGlobal(int global, int by)
{
    return item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                expression(BuilderMode::EnterGlobal, "", "",
                           "glob" + std::to_string(global) + "+" + std::to_string(by), global));
}

EventItem startTimer(int timer, int millis)
{
    ItemValues values;
    values.m = millis;
    return item(CatalogueMenu::TimerActions, {"Запуск " + std::to_string(timer) + " таймера"},
                values);
}

EventItem timerFinished(int timer)
{
    return item(CatalogueMenu::GeneralConditions5, {"Финиш " + std::to_string(timer) + " таймера"});
}

EventItem levelIs(int level)
{
    return item(CatalogueMenu::GeneralConditions1, {"Сравнение двух значений"},
                expression(BuilderMode::CompareTwo, "уровень", "==", std::to_string(level)));
}

// A project with every item of the catalogue, each made with values its dialog could give.
std::unique_ptr<Project> everyItemProject()
{
    auto p = newGameProject(2);
    addObjects(*p);
    ItemValues values = sampleValues();
    const auto counterAction = [&] {
        return item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                    expression(BuilderMode::EnterGlobal, "", "", "glob7+1", 7));
    };
    std::map<CatalogueMenu, int> conditionEvents;
    std::map<std::string, int> keyEvents;
    int alwaysEvent = 0;
    const auto always = [&] {
        if (alwaysEvent == 0)
            alwaysEvent = addEvent(*p, item(CatalogueMenu::GeneralConditions1, {"Всегда"}));
        return alwaysEvent;
    };
    int start = 0;
    const auto levelStart = [&] {
        if (start == 0)
            start = addEvent(*p, item(CatalogueMenu::GeneralConditions3, {"Начало уровня"}));
        return start;
    };
    int second = 0;
    int timer = 0;
    for (const CatalogueEntry &entry : catalogue()) {
        if (doesNothing(entry))
            continue;
        const std::string tokens = offersTextAndIndicatorTokens(entry.menu)
                                       ? anyColumnTokens + "+" + objectColumnTokens
                                       : anyColumnTokens;
        if (entry.dialog == ValueDialog::ExpressionBuilder) {
            const ItemValues built = builderValues(entry.builderMode, tokens);
            values.d = built.d;
            values.j = built.j;
        }
        if (entry.dialog == ValueDialog::ConditionObjectNumber ||
            entry.dialog == ValueDialog::ActionObjectNumber ||
            entry.dialog == ValueDialog::Detection)
            // The highest number the dialog offers: the last object, or a trajectory that the
            // level leaves empty.
            values.m = highestNumber(numberedThing(entry), *p);
        if (entry.dialog == ValueDialog::KeyDialog) {
            // One event per kind of key condition, joining the condition of every key.
            int event = 0;
            for (const PhoneKey &key : phoneKeys()) {
                values.k1 = key.displayName;
                values.k2 = key.codeName;
                const EventItem condition = itemTexts(entry, values);
                if (event == 0)
                    event = addEvent(*p, condition);
                else
                    addCondition(*p, event, condition);
            }
            addGeneralAction(*p, event, 1, counterAction());
            continue;
        }
        if (itemKind(entry.menu) == ItemKind::Condition) {
            // Conditions of one menu joined with "&" all run every tick.
            const EventItem condition = itemTexts(entry, values);
            auto [at, added] = conditionEvents.emplace(entry.menu, 0);
            if (added) {
                at->second = addEvent(*p, condition);
                addGeneralAction(*p, at->second, 1, counterAction());
            } else {
                addCondition(*p, at->second, condition);
            }
            continue;
        }
        if (entry.dialog == ValueDialog::DrawingPrimitive) {
            // The values' lines fill a cell of their own.
            const int drawings = addEvent(*p, item(CatalogueMenu::GeneralConditions1, {"Всегда"}));
            for (const Primitive &primitive : everyPrimitive()) {
                values.primitive = primitive;
                addGeneralAction(*p, primitive.value.empty() ? always() : drawings, 1,
                                 itemTexts(entry, values));
            }
            continue;
        }
        const EventItem action = itemTexts(entry, values);
        switch (entry.menu) {
        case CatalogueMenu::SpecialActions:
            addGeneralAction(*p, always(), 1, action);
            break;
        case CatalogueMenu::SoundActions:
            addGeneralAction(
                *p, addEvent(*p, item(CatalogueMenu::GeneralConditions5, {"Финиш 2 таймера"})), 2,
                action);
            break;
        case CatalogueMenu::TimerActions:
            // Started as the level starts, timer n finishes once, after n half seconds.
            values.m = 500 * ++timer;
            addGeneralAction(*p, levelStart(), 4, itemTexts(entry, values));
            break;
        case CatalogueMenu::LevelActions: {
            // Level 1 goes on after 1.5 seconds; level 2 restarts itself once after 2 seconds
            // and goes back to the title screen after 3, and the keys leave the title again.
            static const std::map<std::string, std::tuple<int, int, int>> when = {
                {"следующий уровень", {3, 0, 0}},  {"предыдущий уровень", {7, 0, 0}},
                {"переход на уровень", {5, 0, 0}}, {"перезапуск текущего уровня", {4, 2, 19}},
                {"перезапуск игры", {6, 2, 0}},    {"конец игры", {6, 2, 0}}};
            const auto [timer, level, once] = when.at(entry.path.back());
            const int event = addEvent(*p, timerFinished(timer));
            if (level != 0)
                addCondition(*p, event, levelIs(level));
            if (once != 0) {
                addCondition(*p, event, globalIs(once, "==", 0));
                addGeneralAction(*p, event, 1, addToGlobal(once, 1));
            }
            addGeneralAction(*p, event, 3, action);
            break;
        }
        case CatalogueMenu::FonActions:
            addFonAction(*p, always(), values.n, action);
            break;
        default:
            if (entry.path.front() == "режим") {
                // Each mode in its own second of the level.
                const int event = addEvent(
                    *p, item(CatalogueMenu::GeneralConditions1, {"Сравнение двух значений"},
                             expression(BuilderMode::CompareTwo, "секунды-секунды/6*6",
                                        "==", std::to_string(second++ % 6))));
                addActiveAction(*p, event, values.n, action);
            } else {
                addActiveAction(*p, always(), values.n, action);
            }
            break;
        }
    }
    // An action that runs when its condition is false, made for the object of its column.
    values.n = 2;
    metka(*p, {always(), ColumnKind::Active, 2},
          item(CatalogueMenu::ActiveActions, {"видимость", "видимый"}, values), true);
    return p;
}

// A short sound for the sound action.
void writeSound(const fs::path &file)
{
    std::string wav = "RIFF";
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav.push_back(char(v >> (8 * i)));
    };
    const auto put16 = [&](std::uint16_t v) {
        wav.push_back(char(v));
        wav.push_back(char(v >> 8));
    };
    const std::uint32_t samples = 800;
    put32(36 + samples);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    wav += "data";
    put32(samples);
    for (std::uint32_t i = 0; i < samples; ++i)
        wav.push_back(char(i % 16 < 8 ? 0x40 : 0xC0));
    fs::create_directories(file.parent_path());
    test::writeFile(file, wav);
}

// Pressing every key once, after the title screen has been left; the left soft key, which
// ends the game ("Выход"), is left for last.
std::string everyKey()
{
    static const char *const keys[] = {"UP", "DOWN", "LEFT", "RIGHT", "FIRE", "SOFT2",
                                       "0",  "1",    "2",    "3",     "4",    "5",
                                       "6",  "7",    "8",    "9",     "STAR", "POUND"};
    std::string script;
    int at = 1000;
    for (const char *key : keys) {
        script +=
            std::to_string(at) + ":" + key + "+ " + std::to_string(at + 120) + ":" + key + "- ";
        at += 250;
    }
    return script;
}

// The archive of a project is built in a folder of its own.
class GameTest : public ::testing::Test
{
protected:
    fs::path build(const Project &project, const ToolChain &tools = ToolChain::configured())
    {
        return buildGame(project, m_folder.path(), tools);
    }
    const fs::path &folder() const { return m_folder.path(); }

private:
    test::TemporaryFolder m_folder;
};

// The templates declare every name the catalogue's code texts use: a project holding every
// item compiles at source level 1.3, preverifies, packs and runs on two levels and the title
// screen with every key pressed, without an exception.
TEST_F(GameTest, EveryCatalogueItemCompilesAndRuns)
{
    const auto project = everyItemProject();
    writeSound(folder() / "project" / "res" / "theme.wav");
    const fs::path jar = build(*project);
    const GameRun run = runGame(jar, 9000,
                                "600:FIRE+ 700:FIRE- " + everyKey() +
                                    "7000:STAR+ 7100:STAR- 8000:STAR+ 8100:STAR- "
                                    "8600:SOFT1+ 8700:SOFT1-");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("Exception"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("failed"), std::string::npos) << run.output;
}

// Where a colour shows on the screen.
struct Box
{
    int left = 0;
    int top = 0;
    int right = -1; // inclusive
    int bottom = -1;
    bool found() const { return right >= left; }
};

Box find(const Picture &screen, std::uint32_t colour)
{
    Box box{screen.width(), screen.height(), -1, -1};
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

std::ostream &operator<<(std::ostream &out, const Box &box)
{
    return out << "(" << box.left << "," << box.top << ")-(" << box.right << "," << box.bottom
               << ")";
}

// A key on the title screen starts level 1; the second press is for a slow start.
const std::string startLevel = "500:STAR+ 600:STAR- 1000:STAR+ 1100:STAR- ";

const std::uint32_t grey = makeColour(40, 40, 40);
const std::uint32_t magenta = makeColour(255, 0, 255);

std::unique_ptr<Project> behaviourProject(int levels = 1)
{
    auto p = newGameProject(levels);
    p->bgColor = grey;
    return p;
}

int addBlock(Project &p, const std::string &name, std::uint32_t colour, int w = 16, int h = 16)
{
    return addActive(p, {.name = name, .sheet = solid(w, h, colour), .speed = 4});
}

// The drawing action that fills a rectangle.
EventItem filledRectangle(int x, int y, int width, int height, std::uint32_t colour)
{
    ItemValues values;
    values.primitive.kind = PrimitiveKind::FillRect;
    values.primitive.shapeColour = colour;
    values.primitive.parameters = {x, y, width, height, 0, 0};
    return item(CatalogueMenu::SpecialActions, {"графические примитивы", "рисование примитива"},
                values);
}

GameRun expectRun(const fs::path &jar, int millis, const std::string &keys,
                  const std::vector<int> &shots = {},
                  const ToolChain &tools = ToolChain::configured())
{
    GameRun run = runGame(jar, millis, startLevel + keys, shots, tools);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("failed"), std::string::npos) << run.output;
    return run;
}

// Three objects under top-down control walk right while RIGHT is down: the red one stops
// against a wall, the green one stops where the key was let go, and the yellow one, slower than
// a pixel a frame, walks straight too.
TEST_F(GameTest, TopDownPlayerWalksWhileKeyIsDownAndStopsAtObstacle)
{
    auto p = behaviourProject();
    const int wall = addFon(
        *p,
        {.name = "wall", .tiles = solid(16, 16, blue), .map = {"1", "1", "1"}, .kind = Obstacle});
    const int blocked = addBlock(*p, "blocked", red);
    const int free = addBlock(*p, "free", green);
    const int slow = addActive(*p, {.name = "slow", .sheet = solid(16, 16, yellow), .speed = 1});
    placeFon(*p, 1, wall, 80, 48);
    placeActive(*p, 1, blocked, 20, 60);
    placeActive(*p, 1, free, 20, 200);
    placeActive(*p, 1, slow, 20, 140);
    for (int object : {blocked, free, slow})
        setControl(*p, 1, object, PersonTopDown);
    const GameRun run = expectRun(build(*p), 5000, "2000:RIGHT+ 3000:RIGHT-");
    // It overlaps the wall by a pixel.
    const Box stopped = find(run.screen, red);
    EXPECT_EQ(stopped.right, 80) << stopped;
    EXPECT_EQ(stopped.top, 60) << stopped;
    // About 90 pixels a second for a second: well short of the screen's edge.
    const Box walked = find(run.screen, green);
    EXPECT_GT(walked.left, 60) << walked;
    EXPECT_LT(walked.left, 180) << walked;
    EXPECT_EQ(walked.top, 200) << walked;
    // About 20 pixels a second.
    const Box crept = find(run.screen, yellow);
    EXPECT_GT(crept.left, 30) << crept;
    EXPECT_EQ(crept.top, 140) << crept;
}

// Seen from the side, the player falls onto the ground; walking right it stops in a ladder
// against a wall, and UP climbs the ladder to the platform at its top.
TEST_F(GameTest, SideViewPlayerFallsOntoGroundAndClimbsLadder)
{
    auto p = behaviourProject();
    MapText ground(19, std::string(15, '.'));
    ground[10] = ".........111111";
    for (int row = 11; row < 18; ++row)
        ground[size_t(row)][9] = '1';
    ground[18] = std::string(15, '1');
    const int solidGround = addFon(
        *p, {.name = "ground", .tiles = solid(16, 16, blue), .map = ground, .kind = Obstacle});
    const int ladder = addFon(
        *p,
        {.name = "ladder", .tiles = solid(16, 16, yellow), .map = MapText(8, "1"), .kind = Ladder});
    const int hero = addBlock(*p, "hero", red, 16, 24);
    placeFon(*p, 1, solidGround, 0, 0);
    placeFon(*p, 1, ladder, 128, 160);
    placeActive(*p, 1, hero, 40, 40);
    setControl(*p, 1, hero, PersonSideView);
    const GameRun run = expectRun(build(*p), 8000, "2000:RIGHT+ 4000:RIGHT- 4200:UP+", {2000});

    const Box fallen = find(run.at.at(2000), red);
    EXPECT_EQ(fallen.left, 40) << fallen;
    EXPECT_EQ(fallen.bottom, 288) << fallen;

    const Box climbed = find(run.screen, red);
    EXPECT_EQ(climbed.left, 128) << climbed;
    EXPECT_EQ(climbed.bottom, 159) << climbed;
}

// An object on a path passes its three points: each point it reaches sets a global value,
// and each value paints a marker.
TEST_F(GameTest, ObjectOnPathVisitsItsPoints)
{
    auto p = behaviourProject();
    const int walker = addActive(*p, {.name = "walker", .sheet = solid(16, 16, red), .speed = 8});
    placeActive(*p, 1, walker, 100, 150);
    const std::vector<PathPoint> points = {
        {.x = 40, .y = 40}, {.x = 200, .y = 60}, {.x = 120, .y = 260}};
    setPath(*p, 1, 1, points);
    const int start = addEvent(*p, item(CatalogueMenu::GeneralConditions3, {"Начало уровня"}));
    ItemValues path;
    path.n = walker;
    path.m = 1;
    addActiveAction(
        *p, start, walker,
        item(CatalogueMenu::ActiveActions, {"режим", "перемещение по траектории"}, path));
    for (int k = 1; k <= 3; ++k) {
        const PathPoint &point = points[size_t(k - 1)];
        const auto near = [&](const char *axis, int at, const char *op, int by) {
            ItemValues values =
                expression(BuilderMode::CompareWithValue, "", op, std::to_string(at - 8 + by));
            values.n = walker;
            return item(CatalogueMenu::ActiveConditions,
                        {"координаты",
                         std::string("сравнение ") + axis + "-координаты объекта со значением"},
                        values);
        };
        const int reached = addEvent(*p, near("Х", point.x, ">=", -3));
        addCondition(*p, reached, near("Х", point.x, "<=", 3));
        addCondition(*p, reached, near("Y", point.y, ">=", -3));
        addCondition(*p, reached, near("Y", point.y, "<=", 3));
        addGeneralAction(*p, reached, 1,
                         item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                              expression(BuilderMode::EnterGlobal, "", "", "1", k)));
        const int marked =
            addEvent(*p, item(CatalogueMenu::GeneralConditions1, {"Сравнение глобального значения"},
                              expression(BuilderMode::CompareGlobal, "", "==", "1", k)));
        addGeneralAction(*p, marked, 1, filledRectangle(k * 30, 300, 10, 10, yellow));
    }
    const GameRun run = expectRun(build(*p), 7000, "");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(run.screen.pixel(k * 30 + 5, 305), yellow) << "point " << k;
    }
}

// "следующий уровень" on level 1 leads to level 2, which paints its own mark and stays.
TEST_F(GameTest, NextLevelActionSwitchesToLevelTwo)
{
    auto p = behaviourProject(2);
    const int leave = addEvent(*p, levelIs(1));
    addCondition(*p, leave,
                 item(CatalogueMenu::GeneralConditions1, {"Сравнение двух значений"},
                      expression(BuilderMode::CompareTwo, "секунды", ">=", "1")));
    ItemValues onLevel1;
    onLevel1.l = 1;
    addGeneralAction(*p, leave, 3,
                     item(CatalogueMenu::LevelActions, {"следующий уровень"}, onLevel1));
    for (int level = 1; level <= 2; ++level) {
        addGeneralAction(*p, addEvent(*p, levelIs(level)), 1,
                         filledRectangle(20, 20, 50, 50, level == 1 ? red : green));
    }
    // On level 2 the same action's "from" level is not the running one, and a jump to a level
    // that does not exist is ignored.
    ItemValues missingLevel = expression(BuilderMode::EnterValue, "", "", "7");
    missingLevel.l = 1;
    addGeneralAction(*p, addEvent(*p, levelIs(2)), 3,
                     item(CatalogueMenu::LevelActions, {"переход на уровень"}, missingLevel));
    const GameRun run = expectRun(build(*p), 5000, "");
    EXPECT_TRUE(find(run.screen, green).found());
    EXPECT_FALSE(find(run.screen, red).found());
}

// A drawing action paints its shape in screen coordinates over the scene.
TEST_F(GameTest, DrawingActionPaintsItsShape)
{
    auto p = behaviourProject();
    const int always = addEvent(*p, item(CatalogueMenu::GeneralConditions1, {"Всегда"}));
    addGeneralAction(*p, always, 1, filledRectangle(50, 60, 40, 30, magenta));
    const Box painted = find(expectRun(build(*p), 3000, "").screen, magenta);
    EXPECT_EQ(painted.left, 50) << painted;
    EXPECT_EQ(painted.top, 60) << painted;
    EXPECT_EQ(painted.right, 89) << painted;
    EXPECT_EQ(painted.bottom, 89) << painted;
}

// An object told to pursue another goes to it and stops there.
TEST_F(GameTest, PursuerReachesItsTarget)
{
    auto p = behaviourProject();
    const int target = addBlock(*p, "target", green);
    const int pursuer = addBlock(*p, "pursuer", red);
    placeActive(*p, 1, target, 180, 260);
    placeActive(*p, 1, pursuer, 20, 20);
    const int start = addEvent(*p, item(CatalogueMenu::GeneralConditions3, {"Начало уровня"}));
    ItemValues pursue;
    pursue.n = pursuer;
    pursue.m = target;
    addActiveAction(*p, start, pursuer,
                    item(CatalogueMenu::ActiveActions, {"режим", "преследование"}, pursue));
    const GameRun run = expectRun(build(*p), 6000, "");
    const Box a = find(run.screen, red);
    const Box b = find(run.screen, green);
    ASSERT_TRUE(a.found() && b.found());
    // Touching, or within a few pixels.
    EXPECT_LE(std::max({b.left - a.right, a.left - b.right, b.top - a.bottom, a.top - b.bottom}), 4)
        << a << " " << b;
}

ItemValues objects(int n, int m = 0)
{
    ItemValues values;
    values.n = n;
    values.m = m;
    return values;
}

EventItem collision(int a, int b)
{
    return item(CatalogueMenu::ActiveConditions, {"столкновение", "с активным объектом"},
                objects(a, b));
}

EventItem moveTo(int object, const char *axis, const std::string &value)
{
    ItemValues values = expression(BuilderMode::EnterValue, "", "", value);
    values.n = object;
    return item(CatalogueMenu::ActiveActions, {"позиция", std::string("задать ") + axis}, values);
}

EventItem visibility(int object, const char *state)
{
    return item(CatalogueMenu::ActiveActions, {"видимость", state}, objects(object));
}

// An event does all its actions when its condition holds, even when an earlier action ends
// what the condition tests: a hero that bounces off a slime still kills it, a hero sent back
// by a bat goes back on both axes, and a coin made invisible still counts.
TEST_F(GameTest, EventsDoAllTheirActions)
{
    auto p = behaviourProject();
    const std::uint32_t white = makeColour(255, 255, 255);
    const std::uint32_t cyan = makeColour(0, 255, 255);
    const int bouncer = addBlock(*p, "bouncer", red);
    const int slime = addBlock(*p, "slime", green);
    const int sentBack = addBlock(*p, "sentback", blue);
    const int bat = addBlock(*p, "bat", yellow);
    const int collector = addBlock(*p, "collector", white);
    const int coin = addBlock(*p, "coin", cyan);
    const int counted = addBlock(*p, "counted", magenta);
    placeActive(*p, 1, bouncer, 20, 100);
    placeActive(*p, 1, slime, 20, 110);
    placeActive(*p, 1, sentBack, 100, 100);
    placeActive(*p, 1, bat, 105, 105);
    placeActive(*p, 1, collector, 180, 100);
    placeActive(*p, 1, coin, 185, 110);
    placeActive(*p, 1, counted, 180, 200);
    int event = addEvent(*p, collision(bouncer, slime));
    addActiveAction(*p, event, bouncer, moveTo(bouncer, "Y", "Y[объект1]-40"));
    addActiveAction(*p, event, slime,
                    item(CatalogueMenu::ActiveActions, {"режим", "смерть"}, objects(slime)));
    event = addEvent(*p, collision(sentBack, bat));
    addActiveAction(*p, event, sentBack, moveTo(sentBack, "Х", "150"));
    addActiveAction(*p, event, sentBack, moveTo(sentBack, "Y", "250"));
    event = addEvent(*p, collision(collector, coin));
    addActiveAction(*p, event, coin, visibility(coin, "невидимый"));
    addActiveAction(*p, event, counted, visibility(counted, "невидимый"));

    const GameRun run = expectRun(build(*p), 3000, "");
    EXPECT_EQ(find(run.screen, red).top, 60) << find(run.screen, red);
    EXPECT_FALSE(find(run.screen, green).found()) << "the slime lives";
    const Box back = find(run.screen, blue);
    EXPECT_EQ(back.left, 150) << back;
    EXPECT_EQ(back.top, 250) << back;
    EXPECT_FALSE(find(run.screen, cyan).found()) << "the coin stays";
    EXPECT_FALSE(find(run.screen, magenta).found()) << "the coin did not count";
}

// Objects touch when they overlap by a pixel, and movement leaves them so: a walker stopped by
// a wall and a pursuer that reaches its target both meet the collision condition, which paints
// a mark. The target walks on past the wall's corner, which it misses by three pixels.
TEST_F(GameTest, PursuitAndObstaclesEndInTouching)
{
    auto p = behaviourProject();
    const std::uint32_t white = makeColour(255, 255, 255);
    const int wall = addFon(
        *p,
        {.name = "wall", .tiles = solid(16, 16, blue), .map = {"1", "1", "1"}, .kind = Obstacle});
    const int walker = addBlock(*p, "walker", red);
    const int slider = addBlock(*p, "slider", white);
    const int pursuer =
        addActive(*p, {.name = "pursuer", .sheet = solid(16, 16, yellow), .speed = 10});
    placeFon(*p, 1, wall, 80, 48);
    placeActive(*p, 1, walker, 20, 60);
    placeActive(*p, 1, slider, 20, 93);
    placeActive(*p, 1, pursuer, 20, 250);
    setControl(*p, 1, walker, PersonTopDown);
    setControl(*p, 1, slider, PersonTopDown);
    // The pursuer goes for the nearest object under player control: the slider.
    const int start = addEvent(*p, item(CatalogueMenu::GeneralConditions3, {"Начало уровня"}));
    addActiveAction(
        *p, start, pursuer,
        item(CatalogueMenu::ActiveActions, {"режим", "преследование"}, objects(pursuer, slider)));
    const auto mark = [&](int event, int x) {
        addGeneralAction(*p, event, 1, filledRectangle(x, 300, 10, 10, magenta));
    };
    mark(addEvent(*p, item(CatalogueMenu::ActiveConditions, {"столкновение", "с фоновым объектом"},
                           objects(walker, wall))),
         10);
    mark(addEvent(*p, collision(pursuer, slider)), 30);

    const GameRun run = expectRun(build(*p), 5000, "1500:RIGHT+ 3000:RIGHT-");
    EXPECT_EQ(find(run.screen, red).right, 80) << find(run.screen, red);
    EXPECT_EQ(run.screen.pixel(15, 305), magenta) << "the walker does not touch the wall";
    EXPECT_EQ(run.screen.pixel(35, 305), magenta) << "the pursuer does not touch its target";
    const Box slid = find(run.screen, white);
    EXPECT_GT(slid.left, 96) << slid;
    EXPECT_EQ(slid.top, 95) << slid;
}

// Seen from the side: FIRE jumps once per press, a short tap jumps about half as high as a
// long press, a ladder is not taken without UP or DOWN, and UP takes it with the player
// centred on it.
TEST_F(GameTest, PlatformerJumpsAndLadders)
{
    auto p = behaviourProject();
    MapText ground(19, std::string(15, '.'));
    ground[12] = ".........111111";
    ground[18] = std::string(15, '1');
    const int solidGround = addFon(
        *p, {.name = "ground", .tiles = solid(16, 16, blue), .map = ground, .kind = Obstacle});
    const int ladder = addFon(*p, {.name = "ladder",
                                   .tiles = solid(16, 16, yellow),
                                   .map = MapText(12, "111"),
                                   .kind = Ladder});
    const int hero = addBlock(*p, "hero", red, 16, 24);
    placeFon(*p, 1, solidGround, 0, 0);
    placeFon(*p, 1, ladder, 96, 96);
    placeActive(*p, 1, hero, 200, 150);
    setControl(*p, 1, hero, PersonSideView);
    // Marks of how high the hero got: above 58 and above 18 pixels over the platform.
    const int platformY = 192 - 24;
    for (const auto &[global, height, x] : {std::tuple{2, 58, 10}, std::tuple{3, 18, 30}}) {
        const int reached =
            addEvent(*p, item(CatalogueMenu::GeneralConditions1, {"Сравнение двух значений"},
                              expression(BuilderMode::CompareTwo, "Y[объект1]", "<",
                                         std::to_string(platformY - height))));
        addGeneralAction(*p, reached, 1,
                         item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                              expression(BuilderMode::EnterGlobal, "", "", "1", global)));
        const int marked =
            addEvent(*p, item(CatalogueMenu::GeneralConditions1, {"Сравнение глобального значения"},
                              expression(BuilderMode::CompareGlobal, "", "==", "1", global)));
        addGeneralAction(*p, marked, 1, filledRectangle(x, 20, 10, 10, magenta));
    }
    const fs::path jar = build(*p);
    const auto marks = [](const GameRun &run) {
        return std::pair(run.screen.pixel(15, 25) == magenta, run.screen.pixel(35, 25) == magenta);
    };

    // Held, FIRE jumps once: the hero stands on the platform again.
    const GameRun held = expectRun(jar, 4300, "1500:FIRE+ 4500:FIRE-");
    EXPECT_EQ(find(held.screen, red).bottom, 192) << find(held.screen, red);
    EXPECT_EQ(marks(held), std::pair(true, true));

    const GameRun tapped = expectRun(jar, 3000, "1500:FIRE+ 1530:FIRE-");
    EXPECT_EQ(marks(tapped), std::pair(false, true)) << "a tap jumps as high as a press";

    // Walking off the platform over the ladder falls to the ground; UP climbs, centred.
    const GameRun walkedOff =
        expectRun(jar, 4500, "1500:LEFT+ 2550:LEFT- 3500:UP+ 3700:UP-", {3500});
    const Box fallen = find(walkedOff.at.at(3500), red);
    EXPECT_EQ(fallen.bottom, 288) << fallen;
    const Box climbed = find(walkedOff.screen, red);
    EXPECT_LT(climbed.bottom, 280) << climbed;
    EXPECT_EQ((climbed.left + 8 - 96) % 16, 8) << climbed;
}

// No blank frame comes between the title screen and level 1, nor between level 1 and level 2:
// screenshots every 20 ms around both switches, in one run, show a whole screen, never white or
// the bare background colour without the level's object.
TEST_F(GameTest, LevelsStartWithoutABlankFrame)
{
    auto p = behaviourProject(2);
    const int first = addBlock(*p, "first", red);
    const int second = addBlock(*p, "second", green);
    placeActive(*p, 1, first, 100, 100);
    placeActive(*p, 2, second, 100, 100);
    ItemValues key;
    key.k1 = "1";
    key.k2 = "1";
    const int next =
        addEvent(*p, item(CatalogueMenu::GeneralConditions4, {"Нажатие на клавишу..."}, key));
    ItemValues onLevel1;
    onLevel1.l = 1;
    addGeneralAction(*p, next, 3,
                     item(CatalogueMenu::LevelActions, {"следующий уровень"}, onLevel1));
    const fs::path jar = build(*p);
    const std::uint32_t titleColour = makeColour(16, 24, 48);
    enum Screen
    {
        Title,
        Level1,
        Level2,
        Blank
    };
    std::vector<int> moments;
    for (int millis = 480; millis <= 700; millis += 20)
        moments.push_back(millis);
    for (int millis = 880; millis <= 1100; millis += 20)
        moments.push_back(millis);
    const GameRun run = runGame(jar, 1100, "500:STAR+ 560:STAR- 900:1+ 960:1-", moments);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.at.size(), moments.size()) << run.output;
    const auto screen = [&](const Picture &shot) {
        if (shot.pixel(0, 0) == titleColour)
            return Title;
        if (find(shot, red).found())
            return Level1;
        if (find(shot, green).found())
            return Level2;
        return Blank;
    };
    std::vector<Screen> seen;
    for (const int millis : moments)
        seen.push_back(screen(run.at.at(millis)));
    std::string screens;
    for (const Screen s : seen)
        screens += "TOLB"[s];
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Blank), 0)
        << "every 20 ms from 480 and from 880 ms (T title, O level 1, L level 2, B blank): "
        << screens;
    EXPECT_EQ(seen.front(), Title);
    EXPECT_EQ(seen.back(), Level2);
}

// The pause menu as the screen shows it: its panel, and the highlighted item's bar.
const std::uint32_t menuPanel = makeColour(16, 24, 48);
const std::uint32_t menuHighlight = makeColour(0x40, 0x60, 0xC0);

// Where the highlighted item is; not found when no menu is shown.
Box menuHighlightOn(const Picture &screen)
{
    const Box bar = find(screen, menuHighlight);
    if (!bar.found() || screen.pixel(bar.left - 2, bar.top) != menuPanel)
        return {};
    return bar;
}

// A run whose game ends by itself, long before its time is over.
GameRun runUntilTheGameEnds(const fs::path &jar, const std::string &keys, const Phone &phone)
{
    const GameRun run = runGameOn(phone, jar, 30000, keys);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(run.endedAt, 0) << "the game did not end: " << run.output;
    return run;
}

EventItem compareTwo(const std::string &left, const std::string &op, const std::string &right)
{
    return item(CatalogueMenu::GeneralConditions1, {"Сравнение двух значений"},
                expression(BuilderMode::CompareTwo, left, op, right));
}

// Once a condition has held, a square at x (top of the screen) shows it for good: the event
// sets a global value, which paints.
void markOnce(Project &p, const EventItem &condition, int global, int x)
{
    const int happened = addEvent(p, condition);
    addGeneralAction(p, happened, 1,
                     item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                          expression(BuilderMode::EnterGlobal, "", "", "1", global)));
    const int marked =
        addEvent(p, item(CatalogueMenu::GeneralConditions1, {"Сравнение глобального значения"},
                         expression(BuilderMode::CompareGlobal, "", "==", "1", global)));
    addGeneralAction(p, marked, 1, filledRectangle(x, 20, 10, 10, magenta));
}

bool marked(const GameRun &run, int x)
{
    return run.screen.pixel(x + 5, 25) == magenta;
}

// A level marks a key event with a square at x.
void markKey(Project &p, const char *keyName, const char *codeName, int global, int x)
{
    ItemValues key;
    key.k1 = keyName;
    key.k2 = codeName;
    markOnce(p, item(CatalogueMenu::GeneralConditions4, {"Нажатие на клавишу..."}, key), global, x);
}

// A walker under the keys, marks of the soft keys' events at x 10 (left) and 30 (right), and a
// green square once the level's timer has counted three seconds.
std::unique_ptr<Project> pauseProject()
{
    auto p = behaviourProject();
    const int walker = addBlock(*p, "walker", red);
    placeActive(*p, 1, walker, 20, 60);
    setControl(*p, 1, walker, PersonTopDown);
    markKey(*p, "ls", "ls", 1, 10);
    markKey(*p, "rs", "rs", 2, 30);
    const int second = addEvent(*p, item(CatalogueMenu::GeneralConditions5, {"Финиш 1 таймера"}));
    addGeneralAction(*p, second, 1,
                     item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                          expression(BuilderMode::EnterGlobal, "", "", "glob3+1", 3)));
    const int counted =
        addEvent(*p, item(CatalogueMenu::GeneralConditions1, {"Сравнение глобального значения"},
                          expression(BuilderMode::CompareGlobal, "", ">=", "3", 3)));
    addGeneralAction(*p, counted, 1, filledRectangle(200, 300, 10, 10, green));
    return p;
}

class SoftKeyTest : public GameTest, public ::testing::WithParamInterface<Phone>
{};

// However the phone gives the soft keys to a full-screen game, as the command or as key codes:
// the right one is the events' key and starts nothing on the title screen, where the left one
// ends the game. On a level the left one, which no event sees, opens the pause menu: the
// level stands still, its timers too, until "Продолжить" (FIRE); "Выход" ends the game.
TEST_P(SoftKeyTest, SoftKeysPauseResumeAndExit)
{
    const fs::path jar = build(*pauseProject());
    const Phone phone = GetParam();
    const std::string walkAndPause =
        startLevel + "1500:RIGHT+ 1700:SOFT2+ 1750:SOFT2- 1900:SOFT1+ 1950:SOFT1- 2100:RIGHT- ";

    const GameRun paused = runGameOn(phone, jar, 5000, walkAndPause);
    EXPECT_EQ(paused.exitCode, 0) << paused.output;
    const Box first = menuHighlightOn(paused.screen);
    EXPECT_TRUE(first.found()) << "no pause menu";
    const Box stopped = find(paused.screen, red);
    EXPECT_LT(stopped.left, 90) << stopped;
    EXPECT_TRUE(marked(paused, 30)) << "the right soft key's event did not fire";
    EXPECT_FALSE(marked(paused, 10)) << "the left soft key's event fired";
    EXPECT_FALSE(find(paused.screen, green).found()) << "the level's time ran in the pause";

    const GameRun resumed =
        runGameOn(phone, jar, 5000, walkAndPause + "3000:FIRE+ 3100:FIRE- 3300:RIGHT+");
    EXPECT_FALSE(menuHighlightOn(resumed.screen).found()) << "the pause menu stays";
    EXPECT_GT(find(resumed.screen, red).left, stopped.left + 30);

    const GameRun left = runUntilTheGameEnds(
        jar, walkAndPause + "2500:DOWN+ 2600:DOWN- 2900:FIRE+ 3000:FIRE-", phone);
    EXPECT_GE(left.endedAt, 2900) << left.output;
    const Box chosen = menuHighlightOn(left.screen);
    EXPECT_GT(chosen.top, first.top) << "\"Выход\" is not the chosen item";

    const GameRun titleLeft =
        runUntilTheGameEnds(jar, "300:SOFT2+ 400:SOFT2- 1500:SOFT1+ 1600:SOFT1-", phone);
    EXPECT_GE(titleLeft.endedAt, 1500) << titleLeft.output;
    EXPECT_EQ(titleLeft.screen.pixel(0, 0), makeColour(16, 24, 48))
        << "the right soft key left the title screen";
}

INSTANTIATE_TEST_SUITE_P(Phones, SoftKeyTest,
                         ::testing::Values(Phone{.softKeys = "commands"},
                                           Phone{.softKeys = "codes:-21,-22"}));

// After an interruption (a call) a level waits in the pause menu, with its time stopped,
// until "Продолжить" is chosen; the key that chooses it does nothing in the game.
TEST_F(GameTest, InterruptionOpensThePauseMenu)
{
    const fs::path jar = build(*pauseProject());
    const std::string walkAndCall = "1500:RIGHT+ 2000:INTERRUPT+ 2100:RIGHT- 2200:INTERRUPT- ";

    // The walker stops where the call came; FIRE chooses "Продолжить", and the walker goes on
    // with RIGHT.
    const GameRun run =
        expectRun(jar, 4500, walkAndCall + "3000:FIRE+ 3100:FIRE- 3300:RIGHT+", {3000});
    const Picture &paused = run.at.at(3000);
    EXPECT_TRUE(menuHighlightOn(paused).found()) << "no pause menu";
    const Box stopped = find(paused, red);
    EXPECT_LT(stopped.left, 90) << stopped;
    EXPECT_FALSE(find(paused, green).found()) << "the level's time ran in the pause";
    EXPECT_FALSE(menuHighlightOn(run.screen).found()) << "the pause menu stays";
    EXPECT_GT(find(run.screen, red).left, stopped.left + 30);
}

// A side-view hero, 16 x 24 pixels, on a level with the obstacle map given.
int sideViewLevel(Project &p, const MapText &ground, int x, int y)
{
    const int map = addFon(
        p, {.name = "ground", .tiles = solid(16, 16, blue), .map = ground, .kind = Obstacle});
    const int hero = addBlock(p, "hero", red, 16, 24);
    placeFon(p, 1, map, 0, 0);
    placeActive(p, 1, hero, x, y);
    setControl(p, 1, hero, PersonSideView);
    return hero;
}

MapText emptyMap()
{
    MapText map(19, std::string(15, '.'));
    map[18] = std::string(15, '1');
    return map;
}

// A jump whose head meets the corner of a platform by 2 pixels is led past the corner and
// rises in full (86 pixels), instead of stopping under the platform 26 pixels up.
TEST_F(GameTest, SideViewJumpIsLedPastACornerAtItsHead)
{
    auto p = behaviourProject();
    MapText ground = emptyMap();
    ground[14] = "........1111111";
    sideViewLevel(*p, ground, 114, 265);
    markOnce(*p, compareTwo("Y[объект1]", "<", "205"), 1, 10);
    const GameRun run = expectRun(build(*p), 3000, "1500:FIRE+ 2500:FIRE-");
    EXPECT_TRUE(marked(run, 10)) << "the jump stopped at the platform's corner";
    EXPECT_EQ(find(run.screen, red).bottom, 288) << find(run.screen, red);
}

// FIRE pressed a few ticks before landing jumps on landing, and FIRE pressed just after
// walking off a ledge still jumps. Each jump that rises above the ledge counts.
TEST_F(GameTest, SideViewJumpPressedEarlyOrLateIsKept)
{
    auto p = behaviourProject();
    MapText ground = emptyMap();
    ground[12] = "111111.........";
    sideViewLevel(*p, ground, 40, 169);
    const int inAir = addEvent(*p, compareTwo("Y[объект1]", "<", "164"));
    addCondition(*p, inAir,
                 item(CatalogueMenu::GeneralConditions1, {"Сравнение глобального значения"},
                      expression(BuilderMode::CompareGlobal, "", "==", "0", 8)));
    for (const auto &[global, value] : {std::pair{8, "1"}, std::pair{9, "glob9+1"}}) {
        addGeneralAction(*p, inAir, 1,
                         item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                              expression(BuilderMode::EnterGlobal, "", "", value, global)));
    }
    const int landed = addEvent(*p, compareTwo("Y[объект1]", ">=", "169"));
    addGeneralAction(*p, landed, 1,
                     item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                          expression(BuilderMode::EnterGlobal, "", "", "0", 8)));
    markOnce(*p,
             item(CatalogueMenu::GeneralConditions1, {"Сравнение глобального значения"},
                  expression(BuilderMode::CompareGlobal, "", ">=", "1", 9)),
             1, 10);
    markOnce(*p,
             item(CatalogueMenu::GeneralConditions1, {"Сравнение глобального значения"},
                  expression(BuilderMode::CompareGlobal, "", ">=", "2", 9)),
             2, 30);
    const fs::path jar = build(*p);

    // A tap jumps for 23 ticks; the second press comes 18 ticks after the first.
    const GameRun early = expectRun(jar, 3500, "1500:FIRE+ 1530:FIRE- 2100:FIRE+ 2130:FIRE-");
    EXPECT_TRUE(marked(early, 30)) << "the press before landing was lost";

    // Walking 3 pixels a tick, the hero leaves the ledge 18 ticks after RIGHT.
    const GameRun late = expectRun(jar, 3500, "1500:RIGHT+ 2150:FIRE+ 2180:FIRE- 2300:RIGHT-");
    EXPECT_TRUE(marked(late, 10)) << "no jump just after the ledge";
}

// A side-view pursuer whose target stands on the floor above, away from the ladder, walks to
// the ladder, climbs it and walks on to its target on that floor.
TEST_F(GameTest, SideViewPursuerTakesALadderToItsTargetsFloor)
{
    auto p = behaviourProject();
    MapText ground = emptyMap();
    ground[10] = "1111111111.....";
    const int obstacles = addFon(
        *p, {.name = "ground", .tiles = solid(16, 16, blue), .map = ground, .kind = Obstacle});
    const int ladder = addFon(
        *p,
        {.name = "ladder", .tiles = solid(16, 16, yellow), .map = MapText(8, "1"), .kind = Ladder});
    const int target = addBlock(*p, "target", green);
    const int pursuer = addBlock(*p, "pursuer", red);
    placeFon(*p, 1, obstacles, 0, 0);
    placeFon(*p, 1, ladder, 160, 160);
    placeActive(*p, 1, target, 40, 145);
    placeActive(*p, 1, pursuer, 210, 273);
    setControl(*p, 1, target, PersonSideView);
    setControl(*p, 1, pursuer, PersonSideView);
    const int start = addEvent(*p, item(CatalogueMenu::GeneralConditions3, {"Начало уровня"}));
    addActiveAction(
        *p, start, pursuer,
        item(CatalogueMenu::ActiveActions, {"режим", "преследование"}, objects(pursuer, target)));
    markOnce(*p, collision(pursuer, target), 1, 10);
    const GameRun run = expectRun(build(*p), 7000, "");
    EXPECT_TRUE(marked(run, 10)) << "the pursuer did not reach its target: "
                                 << find(run.screen, red);
    EXPECT_LE(find(run.screen, red).bottom, 160) << find(run.screen, red);
}

// A car driven nose-first against a wall turns in place and drives off along it.
TEST_F(GameTest, CarBlockedByAWallTurnsInPlace)
{
    auto p = behaviourProject();
    const int wall = addFon(
        *p,
        {.name = "wall", .tiles = solid(16, 16, blue), .map = MapText(19, "1"), .kind = Obstacle});
    const int car = addBlock(*p, "car", red);
    placeFon(*p, 1, wall, 120, 0);
    placeActive(*p, 1, car, 100, 200);
    setControl(*p, 1, car, Car);
    const Box turned =
        find(expectRun(build(*p), 4500, "1500:UP+ 2000:LEFT+ 2400:LEFT- 4500:UP-").screen, red);
    EXPECT_LT(turned.top, 160) << turned;
}

// A key held through a level switch stays held: the walker of level 2 walks at once.
TEST_F(GameTest, KeyHeldThroughALevelSwitchStaysHeld)
{
    auto p = behaviourProject(2);
    const int walker = addBlock(*p, "walker", red);
    placeActive(*p, 2, walker, 20, 100);
    setControl(*p, 2, walker, PersonTopDown);
    const int leave = addEvent(*p, compareTwo("уровень", "==", "1"));
    addCondition(*p, leave, compareTwo("секунды", ">=", "1"));
    ItemValues onLevel1;
    onLevel1.l = 1;
    addGeneralAction(*p, leave, 3,
                     item(CatalogueMenu::LevelActions, {"следующий уровень"}, onLevel1));
    const Box walked = find(expectRun(build(*p), 3500, "1300:RIGHT+").screen, red);
    EXPECT_GT(walked.left, 60) << walked;
}

// A stomp's bounce, an event that lifts the falling hero by 12 pixels, sends it up about as
// high again instead of letting it fall on from there.
TEST_F(GameTest, StompBounceRisesInsteadOfFallingOn)
{
    auto p = behaviourProject();
    const int hero = sideViewLevel(*p, emptyMap(), 100, 100);
    const int slime = addBlock(*p, "slime", green);
    placeActive(*p, 1, slime, 100, 272);
    const int stomp = addEvent(*p, collision(hero, slime));
    // Where the stomp came, before the lift.
    addGeneralAction(*p, stomp, 1,
                     item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                          expression(BuilderMode::EnterGlobal, "", "", "Y[объект1]", 4)));
    addActiveAction(*p, stomp, hero, moveTo(hero, "Y", "Y[объект1]-12"));
    addActiveAction(*p, stomp, slime,
                    item(CatalogueMenu::ActiveActions, {"режим", "смерть"}, objects(slime)));
    markOnce(*p, compareTwo("Y[объект1]", "<", "glob4-18"), 1, 10);
    const GameRun run = expectRun(build(*p), 3500, "");
    EXPECT_TRUE(marked(run, 10)) << "the bounce did not rise";
    EXPECT_FALSE(find(run.screen, green).found()) << "the slime lives";
}

// The screens of phones that games run on, the first as the emulator's own.
const Phone phoneScreens[] = {{.screen = "240x320", .lateFullScreen = true},
                              {.screen = "176x220"},
                              {.screen = "128x160"},
                              {.screen = "320x240", .lateFullScreen = true}};

// A level of the studio's screen (240 x 320) filled by one map, with a walker in the bottom
// right corner. Where the screen is smaller the view stays inside the level, so no background
// colour shows; where it is wider the level is centred with the background colour on both
// sides. On a phone that applies full-screen mode late the level takes the whole screen.
TEST_F(GameTest, LevelFitsEveryScreen)
{
    auto p = behaviourProject();
    const int field = addFon(
        *p,
        {.name = "field", .tiles = solid(16, 16, blue), .map = MapText(20, std::string(15, '1'))});
    const int walker = addBlock(*p, "walker", red);
    placeFon(*p, 1, field, 0, 0);
    placeActive(*p, 1, walker, 200, 280);
    setControl(*p, 1, walker, PersonTopDown);
    const fs::path jar = build(*p);
    for (const Phone &phone : phoneScreens) {
        SCOPED_TRACE(phone.screen);
        const GameRun run = runGameOn(phone, jar, 2500, startLevel + "1500:RIGHT+ 2000:RIGHT-");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const int width = run.screen.width();
        const int height = run.screen.height();
        EXPECT_EQ(std::to_string(width) + "x" + std::to_string(height), phone.screen);
        const Box walked = find(run.screen, red);
        EXPECT_TRUE(walked.found() && walked.right < width && walked.bottom < height) << walked;
        const Box uncovered = find(run.screen, grey);
        if (width <= 240) {
            EXPECT_FALSE(uncovered.found()) << "the view left the level: " << uncovered;
        } else {
            EXPECT_EQ(find(run.screen, blue).left, (width - 240) / 2);
            EXPECT_EQ(uncovered.left, 0) << uncovered;
            EXPECT_EQ(uncovered.right, width - 1) << uncovered;
        }
        const std::uint32_t bottom = run.screen.pixel(width / 2, height - 1);
        EXPECT_TRUE(bottom == grey || bottom == blue)
            << "the bottom of the screen is not the level's";
    }
}

// A timer started at the level's start finishes once after its time and not again; one never
// started finishes by itself every n seconds, as before; a game behind the pause screen does
// not advance a timer.
TEST_F(GameTest, StartedTimerFinishesOnceAndPausedTimeDoesNotCount)
{
    auto p = behaviourProject();
    const int start = addEvent(*p, item(CatalogueMenu::GeneralConditions3, {"Начало уровня"}));
    addGeneralAction(*p, start, 4, startTimer(1, 1500));
    addGeneralAction(*p, addEvent(*p, timerFinished(1)), 1, addToGlobal(1, 1));
    addGeneralAction(*p, addEvent(*p, timerFinished(2)), 1, addToGlobal(2, 1));
    addGeneralAction(*p, addEvent(*p, globalIs(1, ">=", 1)), 1,
                     filledRectangle(10, 10, 10, 10, green));
    addGeneralAction(*p, addEvent(*p, globalIs(1, ">=", 2)), 1,
                     filledRectangle(30, 10, 10, 10, red));
    addGeneralAction(*p, addEvent(*p, globalIs(2, "==", 2)), 1,
                     filledRectangle(50, 10, 10, 10, yellow));
    const fs::path jar = build(*p);

    // The level starts at about 0.5 s: timer 1 finished at about 2 s, timer 2 at 2.5 and 4.5 s.
    const GameRun played = expectRun(jar, 5500, "");
    EXPECT_EQ(played.screen.pixel(15, 15), green) << "timer 1 did not finish";
    EXPECT_NE(played.screen.pixel(35, 15), red) << "timer 1 finished again";
    EXPECT_EQ(played.screen.pixel(55, 15), yellow) << "timer 2 did not finish twice";

    // Interrupted at about 1.2 s of the level, the game waits behind the pause screen.
    const GameRun paused = expectRun(jar, 3500, "1700:INTERRUPT+ 1800:INTERRUPT-");
    EXPECT_NE(paused.screen.pixel(15, 15), green) << "the timer ran while the game was paused";
}

// "перезапуск текущего уровня" puts the level back as it started and keeps the global values;
// "перезапуск игры" shows the title screen with the global values back at 0; "конец игры"
// shows «Игра окончена» until three seconds pass or a key is pressed, then the title screen,
// with the global values back at 0.
TEST_F(GameTest, RestartsAndGameOver)
{
    auto p = behaviourProject();
    const int hero = addBlock(*p, "hero", red);
    placeActive(*p, 1, hero, 20, 100);
    setControl(*p, 1, hero, PersonTopDown);
    const int one = addEvent(*p, keyPressed("1"));
    addGeneralAction(*p, one, 1, addToGlobal(1, 1));
    addGeneralAction(*p, one, 3, item(CatalogueMenu::LevelActions, {"перезапуск текущего уровня"}));
    addGeneralAction(*p, addEvent(*p, keyPressed("2")), 3,
                     item(CatalogueMenu::LevelActions, {"конец игры"}));
    addGeneralAction(*p, addEvent(*p, keyPressed("3")), 3,
                     item(CatalogueMenu::LevelActions, {"перезапуск игры"}));
    addGeneralAction(*p, addEvent(*p, globalIs(1, "==", 1)), 1,
                     filledRectangle(10, 10, 10, 10, green));
    const fs::path jar = build(*p);
    const std::uint32_t titleColour = makeColour(16, 24, 48);
    const std::uint32_t black = makeColour(0, 0, 0);
    const std::uint32_t white = makeColour(255, 255, 255);
    const std::string walkThenRestart = "1500:RIGHT+ 2500:RIGHT- 2700:1+ 2800:1- ";

    const GameRun restarted = expectRun(jar, 3300, walkThenRestart);
    EXPECT_EQ(find(restarted.screen, red).left, 20) << find(restarted.screen, red);
    EXPECT_EQ(restarted.screen.pixel(15, 15), green) << "the global value was lost";

    const GameRun title = expectRun(jar, 3800, walkThenRestart + "3200:3+ 3300:3-");
    EXPECT_EQ(title.screen.pixel(0, 0), titleColour) << "no title screen";
    const GameRun afresh =
        expectRun(jar, 5000, walkThenRestart + "3200:3+ 3300:3- 3800:STAR+ 3900:STAR-");
    EXPECT_TRUE(find(afresh.screen, red).found()) << "level 1 did not start again";
    EXPECT_NE(afresh.screen.pixel(15, 15), green) << "the global value was kept";

    const std::string over = walkThenRestart + "3200:2+ 3300:2- ";
    const GameRun shown = expectRun(jar, 4000, over);
    EXPECT_EQ(shown.screen.pixel(0, 0), black) << "no game-over screen";
    EXPECT_TRUE(find(shown.screen, white).found()) << "no caption";
    EXPECT_FALSE(find(shown.screen, red).found());

    // Three seconds later, or at once after a key, the title screen shows; a key starts the
    // game afresh.
    const GameRun waited = expectRun(jar, 7000, over);
    EXPECT_EQ(waited.screen.pixel(0, 0), titleColour) << "the game-over screen did not end";
    const GameRun keyed =
        expectRun(jar, 5000, over + "3800:FIRE+ 3900:FIRE- 4200:STAR+ 4300:STAR-");
    EXPECT_TRUE(find(keyed.screen, red).found()) << "a key did not end the game-over screen";
    EXPECT_NE(keyed.screen.pixel(15, 15), green) << "the global value was kept";
}

// A door that the events open stops blocking, and the condition tells it is open; a neutral
// map that the events make an obstacle blocks.
TEST_F(GameTest, EventsSwitchObstacles)
{
    auto p = behaviourProject();
    const int door = addFon(
        *p, {.name = "door", .tiles = solid(16, 16, blue), .map = {"1", "1"}, .kind = Obstacle});
    const int bridge =
        addFon(*p, {.name = "bridge", .tiles = solid(16, 16, yellow), .map = {"1", "1"}});
    const int walker = addBlock(*p, "walker", red);
    const int other = addBlock(*p, "other", green);
    placeFon(*p, 1, door, 100, 50);
    placeFon(*p, 1, bridge, 100, 200);
    placeActive(*p, 1, walker, 20, 60);
    placeActive(*p, 1, other, 20, 210);
    setControl(*p, 1, walker, PersonTopDown);
    setControl(*p, 1, other, PersonTopDown);
    ItemValues doorValues;
    doorValues.n = door;
    ItemValues bridgeValues;
    bridgeValues.n = bridge;
    addFonAction(*p, addEvent(*p, keyPressed("1")), door,
                 item(CatalogueMenu::FonActions, {"Препятствие", "Не является"}, doorValues));
    addFonAction(*p, addEvent(*p, item(CatalogueMenu::GeneralConditions3, {"Начало уровня"})),
                 bridge,
                 item(CatalogueMenu::FonActions, {"Препятствие", "Является"}, bridgeValues));
    addGeneralAction(*p,
                     addEvent(*p, item(CatalogueMenu::FonConditions,
                                       {"Преграда", "Не является преградой"}, doorValues)),
                     1, filledRectangle(10, 300, 10, 10, magenta));
    addGeneralAction(*p,
                     addEvent(*p, item(CatalogueMenu::FonConditions,
                                       {"Преграда", "Является преградой"}, bridgeValues)),
                     1, filledRectangle(30, 300, 10, 10, magenta));
    const fs::path jar = build(*p);

    const GameRun closed = expectRun(jar, 4000, "1500:RIGHT+ 3500:RIGHT-");
    EXPECT_EQ(find(closed.screen, red).right, 100) << find(closed.screen, red);
    EXPECT_EQ(find(closed.screen, green).right, 100) << find(closed.screen, green);
    EXPECT_NE(closed.screen.pixel(15, 305), magenta) << "the closed door counts as open";
    EXPECT_EQ(closed.screen.pixel(35, 305), magenta) << "the bridge is no obstacle";

    const GameRun opened = expectRun(jar, 4000, "1300:1+ 1400:1- 1500:RIGHT+ 3500:RIGHT-");
    EXPECT_GT(find(opened.screen, red).left, 116) << find(opened.screen, red);
    EXPECT_EQ(opened.screen.pixel(15, 305), magenta) << "the open door counts as closed";
}

EventItem textLine(const std::string &text, const std::string &value, int x, int y)
{
    ItemValues values;
    Primitive &line = values.primitive;
    line.kind = PrimitiveKind::DrawString;
    line.text = text;
    line.value = value;
    line.x = x;
    line.y = y;
    line.textColour = makeColour(255, 255, 255);
    line.listTexts = {"LEFT", "TOP", "FACE_MONOSPACE", "STYLE_BOLD", "SIZE_MEDIUM"};
    return item(CatalogueMenu::SpecialActions, {"графические примитивы", "рисование примитива"},
                values);
}

// Whether two rows of the screen, each `height` pixels from its top, show the same white text.
bool sameRows(const Picture &screen, int top1, int top2, int height)
{
    bool written = false;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, top1 + y) != screen.pixel(x, top2 + y))
                return false;
            written |= screen.pixel(x, top1 + y) == makeColour(255, 255, 255);
        }
    }
    return written;
}

// A line of text shows the value after its text as the number it is now: a global value, an
// object's X and property, and the level's number look exactly as the same text typed.
TEST_F(GameTest, TextShowsValues)
{
    auto p = behaviourProject();
    const int block = addActive(
        *p, {.name = "block", .sheet = solid(8, 8, red), .properties = {"0", "0", "-45"}});
    placeActive(*p, 1, block, 37, 300);
    addGeneralAction(*p, addEvent(*p, item(CatalogueMenu::GeneralConditions3, {"Начало уровня"})),
                     1,
                     item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                          expression(BuilderMode::EnterGlobal, "", "", "12", 4)));
    const int always = addEvent(*p, item(CatalogueMenu::GeneralConditions1, {"Всегда"}));
    const struct
    {
        const char *text;
        std::string value;
        const char *typed;
    } lines[] = {{"Монеты: ", "glob4", "Монеты: 12"},
                 {"x=", "Х[объект1]", "x=37"},
                 {"", "свойство3[объект1]", "-45"},
                 {"ур. ", "уровень", "ур. 1"}};
    int y = 10;
    for (const auto &line : lines) {
        addGeneralAction(*p, always, 1, textLine(line.text, line.value, 10, y));
        addGeneralAction(*p, always, 1, textLine(line.typed, "", 10, y + 30));
        y += 60;
    }
    const GameRun run = expectRun(build(*p), 2500, "");
    y = 10;
    for (const auto &line : lines) {
        EXPECT_TRUE(sameRows(run.screen, y, y + 30, 24)) << line.typed;
        y += 60;
    }
    // Not the same as a wrong number.
    EXPECT_FALSE(sameRows(run.screen, 10, 130, 24));
}

// An indicator drawn from an object's corner fills its share of a value; the drawing origin
// holds for the rest of its event and the next event draws from the screen's corner again.
TEST_F(GameTest, IndicatorFollowsItsObjectAndValue)
{
    auto p = behaviourProject();
    const std::uint32_t white = makeColour(255, 255, 255);
    const int hero = addBlock(*p, "hero", red);
    placeActive(*p, 1, hero, 100, 150);
    addGeneralAction(*p, addEvent(*p, item(CatalogueMenu::GeneralConditions3, {"Начало уровня"})),
                     1,
                     item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                          expression(BuilderMode::EnterGlobal, "", "", "2", 1)));
    const int always = addEvent(*p, item(CatalogueMenu::GeneralConditions1, {"Всегда"}));
    ItemValues values;
    values.m = hero;
    addGeneralAction(*p, always, 1,
                     item(CatalogueMenu::SpecialActions,
                          {"графические примитивы", "установка точки отсчета", "объект"}, values));
    Indicator &bar = values.indicator;
    bar = {.frameColour = white,
           .backColour = blue,
           .mainColour = green,
           .length = 40,
           .height = 6,
           .x = 0,
           .y = -10,
           .value = "glob1",
           .maximum = 4};
    addGeneralAction(
        *p, always, 1,
        item(CatalogueMenu::SpecialActions, {"графические примитивы", "индикатор"}, values));
    addGeneralAction(*p, addEvent(*p, item(CatalogueMenu::GeneralConditions1, {"Всегда"})), 1,
                     filledRectangle(10, 10, 5, 5, magenta));
    const GameRun run = expectRun(build(*p), 2500, "");
    // Half of the 38 pixels inside the frame.
    const Box filled = find(run.screen, green);
    EXPECT_EQ(filled.left, 101) << filled;
    EXPECT_EQ(filled.right, 119) << filled;
    EXPECT_EQ(filled.top, 141) << filled;
    EXPECT_EQ(filled.bottom, 144) << filled;
    const Box rest = find(run.screen, blue);
    EXPECT_EQ(rest.left, 120) << rest;
    EXPECT_EQ(rest.right, 138) << rest;
    const Box framed = find(run.screen, white);
    EXPECT_EQ(framed.left, 100) << framed;
    EXPECT_EQ(framed.top, 140) << framed;
    EXPECT_EQ(framed.right, 139) << framed;
    EXPECT_EQ(framed.bottom, 145) << framed;
    const Box mark = find(run.screen, magenta);
    EXPECT_EQ(mark.left, 10) << mark;
    EXPECT_EQ(mark.top, 10) << mark;
}

// The demo's files in the data folder are what the demo maker makes (run make_demo after
// changing the demo).
TEST(Demo, FilesAreMadeByTheDemoMaker)
{
    const fs::path data = ZOR_DATA_DIR;
    for (const auto &[name, picture] : art::samplePictures())
        EXPECT_EQ(readPng(data / "images" / (name + ".png")), picture) << name;
    EXPECT_EQ(readPng(data / "System" / "draft" / "logo.png"), art::logo());
    test::TemporaryFolder folder;
    saveProject(*demoProject(), folder / "demo.zor");
    EXPECT_EQ(test::readFile(data / "projects" / "demo.zor"), test::readFile(folder / "demo.zor"));
    for (const auto &[name, contents] : demoSounds())
        EXPECT_EQ(test::readFile(data / "projects" / "res" / name), contents) << name;
}

// In the demo a touch by the slime costs a life, shown on the bar over the hero, and leaves
// the hero untouchable for two seconds; the third touch ends the game. The slime is put to
// patrol beside the hero's start for this.
TEST_F(GameTest, DemoHeroLosesLivesUntilTheGameIsOver)
{
    auto project = demoProject();
    Project &p = *project;
    for (int k = 1; k <= p.levelActive[1].activePlacedCount; ++k) {
        Tactive2 &placed = p.activePlaced[1][k];
        if (p.activeObjects[placed.object].name == "slime") {
            placed.x = 40;
            placed.y = 272;
        }
    }
    setPath(p, 1, 1, {{.x = 44, .y = 280}, {.x = 64, .y = 280}});
    const fs::path jar = build(p);
    const std::uint32_t lostLife = makeColour(120, 0, 0);
    const std::uint32_t life = makeColour(80, 220, 80);

    // One life lost at once, the second two seconds later.
    const GameRun touched = expectRun(jar, 2200, "");
    const Box lost = find(touched.screen, lostLife);
    const Box left = find(touched.screen, life);
    EXPECT_EQ(lost.right - lost.left, 5) << lost;
    EXPECT_EQ(left.right - left.left, 9) << left;

    const GameRun over = expectRun(jar, 6500, "");
    EXPECT_EQ(over.screen.pixel(0, 0), makeColour(0, 0, 0)) << "no game-over screen";
    EXPECT_FALSE(find(over.screen, life).found());
}

// The demo is won on its last level: the door, reached with every coin, shows the win message
// without the coins' panel and the lives' bar, and five seconds later the game starts afresh.
// Each level's door is put at the hero's start and the coins are counted as collected for this.
// Shrunk and optimised as the studio builds it, the game still finds each level's class by its
// name.
TEST_F(GameTest, DemoIsWonOnItsLastLevel)
{
    auto project = demoProject();
    Project &p = *project;
    for (const auto &[level, x, y] : {std::tuple{1, 32, 264}, std::tuple{2, 32, 28}}) {
        for (int k = 1; k <= p.levelActive[level].activePlacedCount; ++k) {
            Tactive2 &placed = p.activePlaced[level][k];
            if (p.activeObjects[placed.object].name == "door") {
                placed.x = x;
                placed.y = y;
            }
        }
    }
    const int collected = addEvent(p, item(CatalogueMenu::GeneralConditions3, {"Начало уровня"}));
    addCondition(p, collected, levelIs(1));
    addGeneralAction(p, collected, 1, addToGlobal(1, 10));
    ToolChain shrinking = ToolChain::configured();
    shrinking.shrink = true;
    const fs::path jar = build(p, shrinking);
    const std::uint32_t panelColour = makeColour(24, 32, 64);

    const GameRun won = expectRun(jar, 3000, "");
    const Box panel = find(won.screen, panelColour);
    EXPECT_EQ(panel.left, 4) << panel;
    EXPECT_EQ(panel.top, 48) << panel;
    EXPECT_EQ(panel.right, 123) << panel;
    EXPECT_EQ(panel.bottom, 125) << panel;
    EXPECT_FALSE(find(won.screen, makeColour(80, 220, 80)).found()) << "the lives' bar shows";

    const GameRun afresh = expectRun(jar, 9000, "");
    EXPECT_FALSE(find(afresh.screen, panelColour).found()) << "the win message stays";
}

// The demo as a user opens it: built without a compiler warning into an archive of at most
// 40 KB, and played for a while, jumping onto a platform.
TEST_F(GameTest, DemoBuildsAndPlays)
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, folder().string());
    loadProject(*project, fs::path(ZOR_DATA_DIR) / "projects" / "demo.zor");
    fs::create_directories(folder() / "project");
    fs::copy(fs::path(ZOR_DATA_DIR) / "projects" / "res", folder() / "project" / "res",
             fs::copy_options::recursive);
    // Built shrunk, as the studio builds it (the tools run cold, each in a Java machine of its
    // own, in the build tests and in the installed program's test), and first played as by a
    // studio that has just started, in an emulator of its own.
    ToolChain shrinking = ToolChain::configured();
    shrinking.shrink = true;
    std::string compilerMessages;
    const fs::path jar = buildGame(*project, folder(), shrinking, &compilerMessages);
    ToolChain cold = ToolChain::configured();
    cold.warm = false;
    EXPECT_EQ(compilerMessages, "");
    // Shrunk and packed as the studio builds it, well under the 64 KB that many phones take.
    EXPECT_LE(fs::file_size(jar), 40u * 1024);
    EXPECT_TRUE(fs::exists(fs::path(jar).replace_extension(".map")));
    const GameRun run = expectRun(jar, 6000,
                                  "1500:RIGHT+ 1650:FIRE+ 1750:FIRE- 2200:RIGHT- 4000:LEFT+ "
                                  "4500:LEFT-",
                                  {}, cold);
    EXPECT_TRUE(find(run.screen, art::keyColour()).right < 0) << "no magenta on the screen";
    // Three lives of three: the bar over the hero is full.
    const Box lives = find(run.screen, makeColour(80, 220, 80));
    EXPECT_EQ(lives.right - lives.left, 15) << lives;
    EXPECT_FALSE(find(run.screen, makeColour(120, 0, 0)).found()) << "a life is lost";

    // On each phone's screen the coins' panel shows whole, and the level fills the screen down
    // to its last row, which the canvas's first white would show through.
    for (const Phone &phone : phoneScreens) {
        SCOPED_TRACE(phone.screen);
        const GameRun onPhone = runGameOn(phone, jar, 3500, startLevel + "1500:RIGHT+ 2500:RIGHT-");
        EXPECT_EQ(onPhone.exitCode, 0) << onPhone.output;
        const Box panel = find(onPhone.screen, makeColour(24, 32, 64));
        EXPECT_EQ(panel.left, 4) << panel;
        EXPECT_EQ(panel.right, 107) << panel;
        const Box white = find(onPhone.screen, makeColour(255, 255, 255));
        EXPECT_FALSE(white.found() && white.bottom == onPhone.screen.height() - 1) << white;
    }

    // On a phone that gives the soft keys as commands and on one that gives them as key codes
    // the demo is paused, resumed, paused again and left.
    for (const char *softKeys : {"commands", "codes"}) {
        const GameRun left = runUntilTheGameEnds(
            jar,
            startLevel + "1500:RIGHT+ 1650:FIRE+ 1750:FIRE- 2200:RIGHT- 2500:SOFT1+ 2550:SOFT1- "
                         "3000:FIRE+ 3050:FIRE- 3200:LEFT+ 3700:LEFT- 4000:SOFT1+ 4050:SOFT1- "
                         "4400:DOWN+ 4450:DOWN- 4800:FIRE+ 4850:FIRE-",
            {.softKeys = softKeys});
        EXPECT_TRUE(menuHighlightOn(left.screen).found()) << softKeys;
    }
}

} // namespace
} // namespace zor::game
