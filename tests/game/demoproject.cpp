/*
 * Builds the demo game's project in memory. It fills the settings, adds backgrounds from the tile
 * maps below and active objects with their animations, and places them on two levels. It then adds
 * the rules as events, each a list of conditions with actions, mostly through the Events helper.
 * Global values 1 to 5 carry state from one event to another, as described with demoProject().
 * demoSounds() makes the WAV files that the sound actions name.
 */
#include "demoproject.h"

#include "gameproject.h"
#include "pixelart.h"

#include "events/primitive.h"

namespace zor::game {
namespace {

// Level 1, 30 x 20 cells of 16 pixels.
const MapText fieldSky = {
    "..............................", //
    "..............................", //
    "...12............12...........", //
    "..............................", //
    "..........12.............12...", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "33.43...333.4....33...4333..4.", //
    "..............................", //
    "..............................", //
};
// Like fieldSky, 20 rows of 30 cells, 480 by 320 pixels as set for level 1. The row of 1s is row
// 18 from zero, at y = 18 × 16 = 288.
const MapText fieldGround = {
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    "..............................", //
    ".....................33333....", //
    "..............................", //
    "..............................", //
    "............3333333...........", //
    "..............................", //
    "..............................", //
    ".....33333....................", //
    "..............................", //
    "..............44..............", //
    "..............44..............", //
    "111111111111111111111111111111", //
    "222222222222222222222222222222", //
};

// Level 2, 30 x 30 cells.
const MapText gardenFloor = {
    "111111111111111111111111111111", //
    "113111111111111111111111111111", //
    "113111111211111111112111111111", //
    "113111111111111111111111111111", //
    "113333333333333333333333311111", //
    "111111111111111111111111311111", //
    "111111111111112111111111311111", //
    "111121111111111111111111311111", //
    "111111111111111111111111311111", //
    "111111111112111111111111311111", //
    "111111111111111111111111311111", //
    "111133333333333333333333311111", //
    "111131111111111111111111111111", //
    "111131111111111112111111111111", //
    "111131111111111111111111111211", //
    "111131111111111111111111111111", //
    "111131111111111111111121111111", //
    "111131111111111111111111111111", //
    "111133333333333333333111111111", //
    "111111111111111111113111111111", //
    "111111111211111111113111111111", //
    "111111111111111111113111111111", //
    "111111111111111111113111111111", //
    "111111111111111111113111121111", //
    "111111111111111111113111111111", //
    "111111111111111111113333333311", //
    "111111111111111111111111111111", //
    "111111211111112111111111111111", //
    "111111111111111111111111111111", //
    "111111111111111111111111111111", //
};
// Same 30 by 30 grid as gardenFloor. The hero's start (32, 28) falls in column 2, row 1, and the
// door (432, 424) in column 27, row 26, both on '.' cells inside the border.
const MapText gardenWalls = {
    "111111111111111111111111111111", //
    "1............................1", //
    "1.....................2......1", //
    "1............................1", //
    "1............................1", //
    "1....2.......................1", //
    "1............................1", //
    "1............................1", //
    "111111111111111111111........1", //
    "1............................1", //
    "1............................1", //
    "1............................1", //
    "1......2.............2.......1", //
    "1............................1", //
    "1............................1", //
    "1........111111111111111111111", //
    "1............................1", //
    "1............................1", //
    "1............................1", //
    "1............................1", //
    "1.................2..........1", //
    "1............................1", //
    "111111111111111..............1", //
    "1............................1", //
    "1............................1", //
    "1............................1", //
    "1.........2..................1", //
    "1............................1", //
    "1............................1", //
    "111111111111111111111111111111", //
};

struct Point
{
    int x;
    int y;
};

const Point fieldStart{32, 264};
const Point gardenStart{32, 28};
// glob1 is cleared only by the new-game event, so the count runs over the whole game: the door
// asks for 5 on level 1 and 2 × 5 = 10 on level 2.
const int coinsPerLevel = 5;
// Also the indicator's maximum, so three lives fill the bar.
const int lives = 3;

// A short square-wave tone as an 8-bit WAV file of 8000 samples a second.
std::string tone(int hertz, int millis)
{
    // 8000 samples a second are 8 a millisecond: tone(200, 150) gives 1200 samples.
    const std::uint32_t samples = std::uint32_t(8 * millis);
    std::string wav = "RIFF";
    // Appends value as `bytes` little-endian bytes, the byte order RIFF uses.
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(char(value >> (8 * i)));
    };
    // The RIFF size counts all bytes after its own first eight: 36 more header bytes plus the
    // samples.
    put(36 + samples, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    // PCM, one channel, 8000 samples and 8000 bytes a second, one byte a frame, 8 bits a sample.
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    put(8000, 4);
    put(1, 2);
    put(8, 2);
    wav += "data";
    put(samples, 4);
    // Samples per half cycle: for 200 Hz, 4000 / 200 = 20, so the level flips every 20 samples, 40
    // to a cycle, 200 cycles in 8000 samples.
    const std::uint32_t half = std::uint32_t(4000 / hertz);
    for (std::uint32_t i = 0; i < samples; ++i)
        wav.push_back(char(i / half % 2 == 0 ? 0x50 : 0xB0));
    return wav;
}

std::uint32_t textColour()
{
    return makeColour(255, 255, 255);
}

// Builds events from the catalogue with the values its dialogs would give.
class Events
{
public:
    explicit Events(Project &project)
        : p(project)
    {}

    EventItem levelIs(int level) const { return compare("уровень", "==", std::to_string(level)); }
    EventItem compare(const std::string &a, const std::string &op, const std::string &b) const
    {
        return item(CatalogueMenu::GeneralConditions1, {"Сравнение двух значений"},
                    expression(BuilderMode::CompareTwo, a, op, b));
    }
    // global is the number of the global value; compare() takes such values by name, as glob1,
    // inside its expressions.
    EventItem globalIs(int global, const std::string &op, int value) const
    {
        return item(CatalogueMenu::GeneralConditions1, {"Сравнение глобального значения"},
                    expression(BuilderMode::CompareGlobal, "", op, std::to_string(value), global));
    }
    // The two objects' numbers go to values.n and values.m.
    EventItem collision(int a, int b) const
    {
        ItemValues values;
        values.n = a;
        values.m = b;
        return item(CatalogueMenu::ActiveConditions, {"столкновение", "с активным объектом"},
                    values);
    }
    EventItem setGlobal(int global, const std::string &value) const
    {
        return item(CatalogueMenu::SpecialActions, {"установка глобального значения"},
                    expression(BuilderMode::EnterGlobal, "", "", value, global));
    }
    EventItem moveTo(int object, const char *axis, const std::string &value) const
    {
        ItemValues values = expression(BuilderMode::EnterValue, "", "", value);
        values.n = object;
        return item(CatalogueMenu::ActiveActions, {"позиция", std::string("задать ") + axis},
                    values);
    }
    // other goes to values.m: the object chased for pursuit, or the number 1 for the path mode,
    // matching the path given to setPath.
    EventItem mode(int object, const char *name, int other = 0) const
    {
        ItemValues values;
        values.n = object;
        values.m = other;
        return item(CatalogueMenu::ActiveActions, {"режим", name}, values);
    }
    EventItem drawing(const Primitive &primitive) const
    {
        ItemValues values;
        values.primitive = primitive;
        return item(CatalogueMenu::SpecialActions, {"графические примитивы", "рисование примитива"},
                    values);
    }
    // Every message has the same white, bold, medium font anchored at its left top. Callers step y
    // by 18 between lines.
    EventItem text(const std::string &text, int x, int y, const std::string &value = "") const
    {
        Primitive primitive;
        primitive.kind = PrimitiveKind::DrawString;
        primitive.text = text;
        primitive.value = value;
        primitive.x = x;
        primitive.y = y;
        primitive.textColour = textColour();
        primitive.listTexts = {"LEFT", "TOP", "FACE_PROPORTIONAL", "STYLE_BOLD", "SIZE_MEDIUM"};
        return drawing(primitive);
    }
    // A dark blue fill with corners rounded by 10 by 10 pixels, drawn before the texts that lie on
    // it.
    EventItem panel(int x, int y, int w, int h) const
    {
        Primitive primitive;
        primitive.kind = PrimitiveKind::FillRoundRect;
        primitive.shapeColour = makeColour(24, 32, 64);
        primitive.parameters = {x, y, w, h, 10, 10};
        return drawing(primitive);
    }

    EventItem visibility(int object, const char *state) const
    {
        ItemValues values;
        values.n = object;
        return item(CatalogueMenu::ActiveActions, {"видимость", state}, values);
    }
    EventItem sound(const std::string &file) const
    {
        ItemValues values;
        values.f = file;
        values.t = "audio/x-wav";
        return item(CatalogueMenu::SoundActions, {"Воспроизвести файл"}, values);
    }
    EventItem startTimer(int timer, int millis) const
    {
        ItemValues values;
        values.m = millis;
        return item(CatalogueMenu::TimerActions, {"Запуск " + std::to_string(timer) + " таймера"},
                    values);
    }
    EventItem timerFinished(int timer) const
    {
        return item(CatalogueMenu::GeneralConditions5,
                    {"Финиш " + std::to_string(timer) + " таймера"});
    }
    EventItem origin(int object) const
    {
        ItemValues values;
        values.m = object;
        return item(CatalogueMenu::SpecialActions,
                    {"графические примитивы", "установка точки отсчета", "объект"}, values);
    }
    EventItem indicator(const Indicator &bar) const
    {
        ItemValues values;
        values.indicator = bar;
        return item(CatalogueMenu::SpecialActions, {"графические примитивы", "индикатор"}, values);
    }
    // A life less, and two seconds untouchable.
    void loseLife(int event) const
    {
        // Global 2 takes its own value less one. Global 3 set to 1 makes the touch events, which
        // ask for 0, stop firing. Timer 1 later clears it. Without the untouchable spell, a touch
        // lasting many frames would take a life each time.
        addGeneralAction(p, event, 1, setGlobal(2, "glob2-1"));
        addGeneralAction(p, event, 1, setGlobal(3, "1"));
        addGeneralAction(p, event, 4, startTimer(1, 2000));
    }

    // conditions must not be empty: the first opens the event through addEvent, and the others
    // join it in order.
    int add(const std::vector<EventItem> &conditions)
    {
        const int event = addEvent(p, conditions.front());
        for (size_t i = 1; i < conditions.size(); ++i)
            addCondition(p, event, conditions[i]);
        return event;
    }

    Project &p;
};

} // namespace

std::unique_ptr<Project> demoProject()
{
    auto project = newGameProject(2);
    Project &p = *project;
    p.midletName = "ZorDemo";
    p.midletVendor = "ZOR Studio";
    p.levelNames[1] = "Поле";
    p.levelNames[2] = "Сад";
    // 30 by 20 and 30 by 30 cells of 16 pixels give 480 by 320 and 480 by 480.
    p.levelWidth[1] = 480;
    p.levelHeight[1] = 320;
    p.levelWidth[2] = 480;
    p.levelHeight[2] = 480;
    p.bgColor = makeColour(120, 180, 236);

    const int sky = addFon(p, {.name = "sky",
                               .tiles = art::skyTiles(),
                               .tileCols = 4,
                               .map = fieldSky,
                               .transparent = true});
    const int ground = addFon(p, {.name = "ground",
                                  .tiles = art::groundTiles(),
                                  .tileCols = 4,
                                  .map = fieldGround,
                                  .kind = Obstacle});
    // Ten rows of one cell make a column 16 wide and 160 tall. Placed at (320, 128), its foot
    // reaches y = 288, the top of the ground's row of 1s.
    const int ladder = addFon(p, {.name = "ladder",
                                  .tiles = art::ladderTile(),
                                  .map = MapText(10, "1"),
                                  .kind = Ladder,
                                  .transparent = true});
    const int floor =
        addFon(p, {.name = "grass", .tiles = art::floorTiles(), .tileCols = 3, .map = gardenFloor});
    const int walls = addFon(p, {.name = "hedge",
                                 .tiles = art::wallTiles(),
                                 .tileCols = 2,
                                 .map = gardenWalls,
                                 .kind = Obstacle});

    const int hero = addActive(p, {.name = "hero",
                                   .sheet = art::hero(),
                                   .frameCount = 10,
                                   .speed = 4,
                                   .accel = 5,
                                   .transparent = true});
    // Directions 1, 2 and 8 use frames 1 to 3, directions 4, 5 and 6 use frames 4 to 6, and
    // directions 3 and 7 have two frames each; frame 10 is the last of frameCount. Moving passes
    // back through the standing frame between steps.
    for (int direction : {1, 2, 8}) {
        setAnimation(p, hero, Standing, direction, {1});
        setAnimation(p, hero, Moving, direction, {2, 1, 3, 1});
    }
    for (int direction : {4, 5, 6}) {
        setAnimation(p, hero, Standing, direction, {4});
        setAnimation(p, hero, Moving, direction, {5, 4, 6, 4});
    }
    setAnimation(p, hero, Standing, 3, {7});
    setAnimation(p, hero, Moving, 3, {7, 8});
    setAnimation(p, hero, Standing, 7, {9});
    setAnimation(p, hero, Moving, 7, {9, 10});
    const int slime = addActive(
        p,
        {.name = "slime", .sheet = art::slime(), .frameCount = 4, .speed = 2, .transparent = true});
    // No direction is given, so one sequence serves every direction.
    setAnimation(p, slime, Standing, {1, 2});
    setAnimation(p, slime, Moving, {1, 2});
    setAnimation(p, slime, Attacking, {3, 4});
    const int coin =
        addActive(p, {.name = "coin", .sheet = art::coin(), .frameCount = 4, .transparent = true});
    setAnimation(p, coin, Standing, {1, 2, 3, 4});
    const int door = addActive(p, {.name = "door", .sheet = art::door(), .transparent = true});
    setAnimation(p, door, Standing, {1});
    const int bat = addActive(
        p, {.name = "bat", .sheet = art::bat(), .frameCount = 2, .speed = 2, .transparent = true});
    setAnimation(p, bat, Standing, {1, 2});
    setAnimation(p, bat, Moving, {1, 2});

    // Level 1: the field, seen from the side.
    placeFon(p, 1, sky, 0, 0);
    placeFon(p, 1, ground, 0, 0);
    placeFon(p, 1, ladder, 320, 128);
    placeActive(p, 1, door, 432, 264);
    for (const Point &c :
         {Point{114, 204}, Point{200, 270}, Point{250, 150}, Point{356, 104}, Point{388, 104}})
        placeActive(p, 1, coin, c.x, c.y);
    placeActive(p, 1, slime, 192, 160);
    placeActive(p, 1, hero, fieldStart.x, fieldStart.y);
    setControl(p, 1, hero, PersonSideView);
    // Path 1 of level 1 runs level at y = 168 from x = 202 to 294.
    setPath(p, 1, 1, {{.x = 202, .y = 168}, {.x = 294, .y = 168}});

    // Level 2: the garden, seen from above.
    placeFon(p, 2, floor, 0, 0);
    placeFon(p, 2, walls, 0, 0);
    placeActive(p, 2, door, 432, 424);
    for (const Point &c :
         {Point{200, 60}, Point{60, 180}, Point{300, 196}, Point{100, 410}, Point{380, 330}})
        placeActive(p, 2, coin, c.x, c.y);
    placeActive(p, 2, bat, 360, 90);
    placeActive(p, 2, bat, 220, 300);
    placeActive(p, 2, hero, gardenStart.x, gardenStart.y);
    setControl(p, 2, hero, PersonTopDown);

    Events e(p);
    const auto y = [](int object) { return "Y[объект" + std::to_string(object) + "]"; };
    // Reused by both level-start events below.
    const EventItem levelStart = item(CatalogueMenu::GeneralConditions3, {"Начало уровня"});

    // A new game starts on level 1 with three lives and nothing collected, once: "Начало
    // уровня" lasts a third of a second, in which a touch already costs a life. The global
    // values are 0 again after the game is over.
    int event = e.add({levelStart, e.levelIs(1), e.globalIs(4, "==", 0)});
    // Global 1 to 0 clears the coins and global 2 gets the lives, 3. Setting global 4 to 1 is what
    // makes this event's third condition false afterwards.
    addGeneralAction(p, event, 1, e.setGlobal(1, "0"));
    addGeneralAction(p, event, 1, e.setGlobal(2, std::to_string(lives)));
    addGeneralAction(p, event, 1, e.setGlobal(4, "1"));
    // The slime walks its path.
    event = e.add({levelStart});
    addActiveAction(p, event, slime, e.mode(slime, "перемещение по траектории", 1));

    // A coin touched is collected, with a sound.
    event = e.add({e.collision(hero, coin)});
    // glob1 grows by one; the touched coin is then made invisible.
    addGeneralAction(p, event, 1, e.setGlobal(1, "glob1+1"));
    addGeneralAction(p, event, 2, e.sound("coin.wav"));
    addActiveAction(p, event, coin, e.visibility(coin, "невидимый"));

    // Landing on the slime (the hero's middle above its top) kills it and bounces the hero,
    // with a sound; touching it otherwise costs a life.
    event = e.add({e.collision(hero, slime), e.compare(y(hero) + "+12", "<", y(slime))});
    addGeneralAction(p, event, 2, e.sound("stomp.wav"));
    addActiveAction(p, event, hero, e.moveTo(hero, "Y", y(hero) + "-12"));
    addActiveAction(p, event, slime, e.mode(slime, "смерть"));
    // The stomp's test reversed, plus global 3 == 0, so no life is lost while untouchable; a stomp
    // needs no such check.
    event = e.add({e.collision(hero, slime), e.compare(y(hero) + "+12", ">=", y(slime)),
                   e.globalIs(3, "==", 0)});
    e.loseLife(event);

    // Bats that see the hero give chase; a bat that reaches the hero costs a life and is gone,
    // so that no bat waits where the hero is.
    ItemValues detection;
    detection.n = bat;
    detection.m = hero;
    detection.min = 0;
    // 96 pixels is six 16-pixel cells. d is the text for these bounds and is kept matching min and
    // max.
    detection.max = 96;
    detection.d = "обнаружение от 0 до 96";
    event = e.add({item(CatalogueMenu::ActiveConditions, {"обнаружение объекта"}, detection)});
    addActiveAction(p, event, bat, e.mode(bat, "преследование", hero));
    // With global 3 == 0 as a condition, a bat touching an untouchable hero neither dies nor takes
    // a life.
    event = e.add({e.collision(hero, bat), e.globalIs(3, "==", 0)});
    addActiveAction(p, event, bat, e.mode(bat, "смерть"));
    e.loseLife(event);

    // Untouchable for two seconds after a touch, the hero blinks five times a second.
    const std::string tenths = "сотые/10-сотые/20*2";
    event = e.add({e.globalIs(3, "==", 1), e.compare(tenths, "==", "0")});
    addActiveAction(p, event, hero, e.visibility(hero, "невидимый"));
    event = e.add({e.globalIs(3, "==", 1), e.compare(tenths, "==", "1")});
    addActiveAction(p, event, hero, e.visibility(hero, "видимый"));
    // Ends the two seconds: global 3 goes back to 0, and the hero is made visible in case the
    // blinking left it hidden.
    event = e.add({e.timerFinished(1)});
    addGeneralAction(p, event, 1, e.setGlobal(3, "0"));
    addActiveAction(p, event, hero, e.visibility(hero, "видимый"));
    // No life left: the game is over, unless it is won (global 5).
    event = e.add({e.globalIs(2, "<=", 0), e.globalIs(5, "==", 0)});
    addGeneralAction(p, event, 3, item(CatalogueMenu::LevelActions, {"конец игры"}));

    // The door leads on when the level's coins are collected; on the last level, where it leads
    // nowhere, the game is won. The messages keep to the top left 128 x 160 pixels, the smallest
    // screen the game is played on. One event serves both levels: every level's class holds
    // every event.
    const std::string collected = "уровень*" + std::to_string(coinsPerLevel);
    // This and the next event split on glob1 >= collected and glob1 < collected, so a door touch
    // fires only one of them.
    event = e.add({e.collision(hero, door), e.compare("glob1", ">=", collected)});
    addGeneralAction(p, event, 3,
                     item(CatalogueMenu::LevelActions, {"переход на уровень"},
                          expression(BuilderMode::EnterValue, "", "", "уровень+1")));
    event = e.add({e.collision(hero, door), e.compare("glob1", "<", collected)});
    // Panel at (4, 48), 120 by 42, so its edges at x 124 and y 90 stay inside 128 by 160. The
    // lines start 3 pixels below its top, 18 apart.
    addGeneralAction(p, event, 1, e.panel(4, 48, 120, 42));
    addGeneralAction(p, event, 1, e.text("Собери все", 12, 51));
    addGeneralAction(p, event, 1, e.text("монеты!", 12, 69));

    // Won: the win message for five seconds, or until FIRE, then the game starts afresh.
    event = e.add({e.collision(hero, door), e.compare("glob1", ">=", collected), e.levelIs(2),
                   e.globalIs(5, "==", 0)});
    addGeneralAction(p, event, 1, e.setGlobal(5, "1"));
    addGeneralAction(p, event, 4, e.startTimer(2, 5000));
    event = e.add({e.globalIs(5, "==", 1)});
    // Panel bottom at 48 + 78 = 126, under 160. The four lines start at 51, 69, 87 and 105.
    addGeneralAction(p, event, 1, e.panel(4, 48, 120, 78));
    addGeneralAction(p, event, 1, e.text("Победа!", 12, 51));
    addGeneralAction(p, event, 1, e.text("Все монеты", 12, 69));
    addGeneralAction(p, event, 1, e.text("собраны", 12, 87));
    addGeneralAction(p, event, 1, e.text("Жизни: ", 12, 105, "glob2"));
    ItemValues fire;
    fire.k1 = "venter";
    fire.k2 = "fire";
    // Either timer 2 ending after 5000 ms or the key named in fire restarts the game, each only
    // while global 5 is 1.
    for (const EventItem &leave : {e.timerFinished(2), item(CatalogueMenu::GeneralConditions4,
                                                            {"Нажатие на клавишу..."}, fire)}) {
        event = e.add({e.globalIs(5, "==", 1), leave});
        addGeneralAction(p, event, 3, item(CatalogueMenu::LevelActions, {"перезапуск игры"}));
    }

    // The panel with the coins collected and the lives left, and the lives over the hero.
    event = e.add({e.globalIs(5, "==", 0)});
    addGeneralAction(p, event, 1, e.panel(4, 4, 104, 40));
    addGeneralAction(p, event, 1, e.text("Монеты: ", 12, 7, "glob1"));
    addGeneralAction(p, event, 1, e.text("Жизни: ", 12, 25, "glob2"));
    // Set before the indicator so the bar's x = -1 and y = -8 are measured from the hero.
    addGeneralAction(p, event, 1, e.origin(hero));
    Indicator bar;
    bar.frameColour = makeColour(250, 250, 210);
    bar.backColour = makeColour(120, 0, 0);
    bar.mainColour = makeColour(80, 220, 80);
    // 18 pixels over a maximum of 3 lives: 6 pixels a life.
    bar.length = 18;
    bar.height = 5;
    bar.x = -1;
    bar.y = -8;
    bar.value = "glob2";
    bar.maximum = lives;
    addGeneralAction(p, event, 1, e.indicator(bar));
    return project;
}

std::vector<std::pair<std::string, std::string>> demoSounds()
{
    // The names match those in the sound actions. tone(1600, 80) is 640 samples and tone(200, 150)
    // is 1200.
    return {{"coin.wav", tone(1600, 80)}, {"stomp.wav", tone(200, 150)}};
}

} // namespace zor::game
