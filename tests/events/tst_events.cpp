/*
 * Exercises the event subsystem with GoogleTest: the catalogue that turns dialog values into a
 * display text and a Java code string for each condition or action, the object and level
 * references in those strings and how renumbering rewrites them, reading items back into entries,
 * the check that flags code no entry would make, the event table's add, join, replace and delete
 * operations, and the expression, primitive and smaller dialogs. The helpers itemWith and
 * valueKinds make items from known numbers. A renumbering's expected result is then the
 * catalogue's own output for the renumbered numbers. Each test builds its own Project, and the
 * EventTable fixture starts each of its tests with five events, c1 to c5.
 */
#include "events/catalogue.h"
#include "events/conditionobjectnumber.h"
#include "events/eventreferences.h"
#include "events/eventtable.h"
#include "events/expressionbuilder.h"
#include "events/foreigncode.h"
#include "events/itemreading.h"
#include "events/missingreferences.h"
#include "events/phonekeys.h"
#include "events/primitive.h"
#include "events/renumberedevents.h"
#include "events/valuedialogs.h"
#include "events/valuetokens.h"

#include "base/error.h"
#include "model/projectfile.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace zor {
namespace {

using Menu = CatalogueMenu;
using Path = std::vector<std::string>;

// ---- the catalogue ---------------------------------------------------------------------------

// Brackets and braces match outside string literals.
bool balanced(const std::string &code)
{
    // A stack of the brackets still open; the top is the last character, so each closer only has
    // to compare with open.back().
    std::string open;
    bool inString = false;
    // The index is a plain counter rather than an iterator so the escape branch can step over one
    // extra character.
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (inString) {
            // A backslash consumes the next character, so in "a\"b" the escaped quote does not end
            // the literal and the brackets after it are still skipped.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '(' || c == '[' || c == '{') {
            open += c;
        } else if (c == ')' || c == ']' || c == '}') {
            // Maps each closer to the opener it must match, so a closer of the wrong kind is
            // caught as well as one of the right kind.
            const char expected = c == ')' ? '(' : c == ']' ? '[' : '{';
            // A closer with nothing open, as in ")(", or with a different opener on top, as in
            // "(]", fails at once.
            if (open.empty() || open.back() != expected)
                return false;
            open.pop_back();
        }
    }
    // Both a bracket left open and a string literal left unterminated make the text unbalanced.
    return open.empty() && !inString;
}

// Parenthesised terms joined with "&" or "|", as conditions are joined in the event table.
bool isCondition(const std::string &code)
{
    // Checking balance first means each term's depth scan below starts at an opener whose match
    // exists.
    if (!balanced(code))
        return false;
    size_t i = 0;
    // Each pass consumes one parenthesised term and at most one joiner; for "(a)&(b)" the first
    // pass stops at '&', the second reaches the end and accepts.
    while (i < code.size()) {
        // Every term must start with an opener, so "a&(b)" or "(a)b" is rejected.
        if (code[i] != '(')
            return false;
        int depth = 0;
        // Counts depth from the opening bracket until it returns to zero, so nested terms such as
        // "((a)|(b))" are taken whole.
        do {
            depth += code[i] == '(' ? 1 : code[i] == ')' ? -1 : 0;
            ++i;
        } while (depth > 0);
        // Ending straight after a term is the only way to accept.
        if (i == code.size())
            return true;
        // Between two terms only '&' or '|' may stand, matching how the event table joins
        // conditions.
        if (code[i] != '&' && code[i] != '|')
            return false;
        ++i;
    }
    // Reached for an empty string, where the loop never runs, and when a joiner ends the text, as
    // in "(a)&", which has no term after it.
    return false;
}

// A statement is non-empty, balanced, ends in ';' or '}', and does not start with '}', which would
// close a block opened before it.
bool isStatement(const std::string &code)
{
    return balanced(code) && !code.empty() && code.front() != '}' &&
           (code.back() == ';' || code.back() == '}');
}

// The values each dialog supplies; N, S and L come from the grid and the level editor.
const std::map<ValueDialog, std::set<std::string>> dialogValues{
    {ValueDialog::None, {}},
    {ValueDialog::ExpressionBuilder, {"D", "J"}},
    {ValueDialog::KeyDialog, {"K1", "K2"}},
    {ValueDialog::ConditionObjectNumber, {"M"}},
    {ValueDialog::ActionObjectNumber, {"M", "P"}},
    {ValueDialog::Detection, {"MIN", "MAX", "M"}},
    {ValueDialog::SoundFile, {"F", "T"}},
    {ValueDialog::DrawingPrimitive, {}},
    {ValueDialog::TimerSetup, {"M"}},
    {ValueDialog::IndicatorSetup, {}},
};

// For each catalogue entry checks that its path is unique within its menu, that the values it
// needs are those its dialog supplies, and that its texts have the shape of a condition or a
// statement; then checks how many entries each menu holds.
TEST(Catalogue, EveryEntryMakesWellFormedTexts)
{
    // Sample values fill each field, so each entry can make non-empty texts with them.
    const ItemValues values = sampleValues();
    std::map<Menu, int> perMenu;
    std::set<std::pair<Menu, Path>> paths;
    for (const CatalogueEntry &entry : catalogue()) {
        // Labels every failure inside the loop with the last caption of the entry's path.
        SCOPED_TRACE(entry.path.back());
        ++perMenu[entry.menu];
        // set::insert returns false as .second when the same menu and path pair was already seen.
        EXPECT_TRUE(paths.insert({entry.menu, entry.path}).second) << "duplicate path";

        std::set<std::string> fromDialogs;
        // N, S and L are dropped because the grid and the level editor supply them, not the
        // entry's dialog.
        for (const std::string &name : neededValues(entry)) {
            if (name != "N" && name != "S" && name != "L")
                fromDialogs.insert(name);
        }
        // P is added for each entry of this dialog, so the comparison holds whether or not the
        // entry's own texts use P.
        if (entry.dialog == ValueDialog::ActionObjectNumber)
            fromDialogs.insert("P");
        // map::at throws for a dialog kind missing from dialogValues, so a new ValueDialog without
        // a row fails the test with an exception.
        EXPECT_EQ(fromDialogs, dialogValues.at(entry.dialog)) << "values and dialog disagree";

        const EventItem item = itemTexts(entry, values);
        // Entries that do nothing must yield an empty EventItem, and there is no shape to check.
        if (doesNothing(entry)) {
            EXPECT_EQ(item, EventItem{});
            continue;
        }
        EXPECT_NE(item.text, "");
        // The menu decides which shape the code must have; condition menus need parenthesised
        // terms, action menus need a statement.
        if (itemKind(entry.menu) == ItemKind::Condition)
            EXPECT_TRUE(isCondition(item.code)) << item.code;
        else
            EXPECT_TRUE(isStatement(item.code)) << item.code;
        // Instances are reached as act[N-1][krN] everywhere, never through the group tables.
        EXPECT_EQ(item.code.find("gr_obj"), std::string::npos) << item.code;
        EXPECT_EQ(item.code.find("gr_fon"), std::string::npos) << item.code;
    }
    // The counts add up to 97 entries; adding or removing a catalogue entry means changing the
    // count of its menu here. A menu with no entries must be left out, since perMenu has no key
    // for it.
    const std::map<Menu, int> expected{
        {Menu::GeneralConditions1, 3},  {Menu::GeneralConditions2, 1},
        {Menu::GeneralConditions3, 1},  {Menu::GeneralConditions4, 4},
        {Menu::GeneralConditions5, 10}, {Menu::FonConditions, 11},
        {Menu::ActiveConditions, 23},   {Menu::SpecialActions, 7},
        {Menu::SoundActions, 1},        {Menu::LevelActions, 6},
        {Menu::TimerActions, 10},       {Menu::FonActions, 6},
        {Menu::ActiveActions, 14}};
    EXPECT_EQ(perMenu, expected);
}

TEST(Catalogue, ListingHasOneLineOfFiveFieldsPerEntryAndPrimitiveKind)
{
    // The listing is made with the same sample values, so the expected lines below can name their
    // numbers.
    const std::string listing = catalogueListing(sampleValues());
    std::vector<bool> conditions;
    for (const CatalogueEntry &entry : catalogue()) {
        // The drawing-primitive entry is listed once per primitive kind, nine lines, matching the
        // nine pairs in kinds below; every other entry gives one line.
        const size_t lines = entry.dialog == ValueDialog::DrawingPrimitive ? 9 : 1;
        // One flag per expected listing line, in catalogue order, saying whether that line must
        // start with "condition".
        conditions.insert(conditions.end(), lines, itemKind(entry.menu) == ItemKind::Condition);
    }
    size_t lines = 0;
    size_t start = 0;
    // Walks the listing one newline-terminated line at a time; start moves past each '\n', so text
    // after the last newline is never visited here.
    for (size_t end; (end = listing.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = listing.substr(start, end - start);
        // Four tabs per line give five fields.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << line;
        // Stops the test before conditions is indexed past its end if the listing has more lines
        // than expected.
        ASSERT_LT(lines, conditions.size());
        EXPECT_TRUE(line.starts_with(conditions[lines] ? "condition\t" : "action\t")) << line;
        ++lines;
    }
    // start only reaches the listing's size if the listing ends with a newline and holds no
    // unterminated last line.
    EXPECT_EQ(start, listing.size());
    EXPECT_EQ(lines, conditions.size());

    // The leading fields shared by the nine primitive lines; the path's captions are joined with "
    // > ".
    const std::string primitive = "action\tграфические примитивы > рисование примитива > ";
    // The colour call with the sample values' shape colour, followed by the start of the drawing
    // call.
    const std::string red = "\tgraphics.setColor(0xFF0000); graphics.";
    // Pairs of strings: the even one completes the path, hint and display fields, the odd one is
    // the drawing call that ends the line.
    const char *const kinds[] = {
        "контур дуги\t-\tРисование дуги",
        "drawArc(10,20,30,40,50,60);",
        "заполненную дугу\t-\tРисование з. дуги",
        "fillArc(10,20,30,40,50,60);",
        "линию\t-\tРисование линии",
        "drawLine(10,20,30,40);",
        "контур прямоугольника\t-\tРисование прямоугольника",
        "drawRect(10,20,30,40);",
        "заполненный прямоугольник\t-\tРисование з. прямоугольника",
        "fillRect(10,20,30,40);",
        "контур скругленного прямоугольника\t-\tРисование скр. прямоугольника",
        "drawRoundRect(10,20,30,40,50,60);",
        "заполненный скругленный прямоугольник\t-\tРисование з. скр. прямоугольника",
        "fillRoundRect(10,20,30,40,50,60);",
        "заполненный треугольник\t-\tРисование з. треугольника",
        "fillTriangle(10,20,30,40,50,60);",
        "строку текста\t-\tРисование текста",
        ("setFont(Font.getFont(Font.FACE_SYSTEM,Font.STYLE_PLAIN,Font.SIZE_SMALL));"
         "graphics.drawString(\"Привет\",10,20,graphics.TOP|graphics.LEFT);"),
    };
    std::string expected;
    // Joins all nine expected lines, so the find below also checks that the kinds are listed
    // consecutively and in this order.
    for (size_t k = 0; k < std::size(kinds); k += 2)
        expected += primitive + kinds[k] + red + kinds[k + 1] + "\n";
    EXPECT_NE(listing.find(expected), std::string::npos);
    // Shows the sample values as they appear in the code field: N is 3 and M is 2.
    EXPECT_NE(
        listing.find("action\tрежим > атака\t-\tрежим: атака\t{act_upr[3-1][kr3]=3;kd=kr2;}\n"),
        std::string::npos);
    EXPECT_NE(listing.find("condition\tНажатие на любую клавишу\thidden\tЛюбая клавиша\t"
                           "(anykey==true)\n"),
              std::string::npos);
    EXPECT_NE(listing.find("action\tконец игры\t-\tконец игры\t{midlet.gameOver();}\n"),
              std::string::npos);
}

// Each case edits a fresh copy of the sample values and compares the entry's display text and code
// with exact strings.
TEST(Catalogue, ItemsWriteTheirTexts)
{
    struct Case
    {
        Menu menu;
        Path path;
        // Edits the sample values before the texts are made; same leaves them as they are.
        std::function<void(ItemValues &)> values;
        std::string text;
        std::string code;
    };
    const auto same = [](ItemValues &) {};
    // Sets both the display expression D and its code J, as the builder hands them back for a
    // comparison with a value.
    const auto compareWith5 = [](ItemValues &v) { v.d = v.j = "==5"; };
    // The code expected of object detection with sample values N 3, M 2, minimum 10 and maximum
    // 50: both distances are within 50 but at least one exceeds 10 in size.
    const std::string detection =
        "((act[3-1][kr3].getX()-act[2-1][kr2].getX()<50)&(act[3-1][kr3].getX()-act[2-1][kr2]."
        "getX()>-50)&(act[3-1][kr3].getY()-act[2-1][kr2].getY()<50)&(act[3-1][kr3].getY()-act["
        "2-1][kr2].getY()>-50)&((act[3-1][kr3].getX()-act[2-1][kr2].getX()>10)|(act[3-1][kr3]."
        "getX()-act[2-1][kr2].getX()<-10)|(act[3-1][kr3].getY()-act[2-1][kr2].getY()>10)|(act[3-"
        "1][kr3].getY()-act[2-1][kr2].getY()<-10)))&(act_upr[3-1][kr3]!=5)";
    // Object 2's centre is its top-left corner plus half its width and height; the placement cases
    // compare object 3's corner with this centre.
    const std::string halfWidth = "act[2-1][kr2].getWidth()/2";
    const std::string halfHeight = "act[2-1][kr2].getHeight()/2";
    const std::string centreX = "act[2-1][kr2].getX()+" + halfWidth;
    const std::string centreY = "act[2-1][kr2].getY()+" + halfHeight;
    // The two sound-file cases show that a quote and a backslash in the file name are escaped in
    // the Java string but left as they are in the display text.
    const std::vector<Case> cases{
        {Menu::GeneralConditions1, {"Всегда"}, same, "Всегда", "(obtime>0)"},
        {Menu::GeneralConditions1,
         {"Сравнение двух значений"},
         [](ItemValues &v) { v.d = v.j = "5>=3"; },
         "5>=3",
         "(5>=3)"},
        {Menu::GeneralConditions3,
         {"Начало уровня"},
         same,
         "Начало уровня",
         "((obtime>=0)&(obtime<10))"},
        {Menu::GeneralConditions4,
         {"Удержание клавиши..."},
         same,
         "удержание клавиши vu",
         "(key_up_3==true)"},
        {Menu::GeneralConditions4,
         {"Нажатие на клавишу..."},
         [](ItemValues &v) { v.k1 = "#", v.k2 = "r"; },
         "нажатие клавиши #",
         "(key_r_1==true)"},
        {Menu::GeneralConditions4,
         {"Отпускание клавиши..."},
         same,
         "отпускание клавиши vu",
         "(key_up_2==true)"},
        {Menu::GeneralConditions5,
         {"Финиш 10 таймера"},
         same,
         "Финиш 10 таймера",
         "(timer_regim[10]==3)"},
        {Menu::FonConditions,
         {"Координаты", "X"},
         [](ItemValues &v) { v.s = "fon3", v.d = v.j = "<7"; },
         "Х-координата фона \"fon3\" <7",
         "(fon[3-1][krf3].getX()<7)"},
        {Menu::FonConditions,
         {"Координаты", "Y"},
         compareWith5,
         "Y-координата фона3 ==5",
         "(fon[3-1][krf3].getY()==5)"},
        {Menu::FonConditions,
         {"Свойства", "свойство5"},
         compareWith5,
         "Свойство5 фон[3] ==5",
         "(fon_sv5[3-1][krf3]==5)"},
        {Menu::ActiveConditions,
         {"обнаружение объекта"},
         same,
         "обнаружение от 10 до 50",
         detection},
        {Menu::ActiveConditions,
         {"столкновение", "с фоновым объектом"},
         same,
         "столкновение акт[3] с фон[2]",
         "(act[3-1][kr3].collidesWith(fonPole[2-1],false))"},
        {Menu::ActiveConditions,
         {"столкновение", "с активным объектом"},
         same,
         "столкновение акт[3] с акт[2]",
         "(act[3-1][kr3].collidesWith(act[2-1][kr2],false))"},
        {Menu::ActiveConditions,
         {"режим", "атака"},
         same,
         "атака объекта акт[3]",
         "(act_upr[3-1][kr3]==3)"},
        {Menu::ActiveConditions,
         {"анимация", "сравнение текущего кадра со значением..."},
         compareWith5,
         "номер кадра акт[3] ==5",
         "(act[3-1][kr3].getFrame()==5-1)"},
        {Menu::ActiveConditions,
         {"расположение объекта", "слева"},
         same,
         "расположение 3 слева от 2",
         "(act[3-1][kr3].getX()<" + centreX + ")&(Math.abs(act[3-1][kr3].getX()-(" + centreX +
             "))>Math.abs(act[3-1][kr3].getY()-(" + centreY + ")))&(act_upr[3-1][kr3]!=5)"},
        {Menu::ActiveConditions,
         {"расположение объекта", "снизу"},
         same,
         "расположение 3 снизу от 2",
         "(act[3-1][kr3].getY()>" + centreY + ")&(Math.abs(act[3-1][kr3].getY()-(" + centreY +
             "))>Math.abs(act[3-1][kr3].getX()-(" + centreX + ")))&(act_upr[3-1][kr3]!=5)"},
        {Menu::ActiveConditions,
         {"свойства объекта", "свойство2"},
         compareWith5,
         "Свойство2 акт[3] ==5",
         "(act_sv2[3-1][kr3]==5)"},
        {Menu::SpecialActions,
         {"установка края экрана", "верхняя сторона"},
         [](ItemValues &v) { v.d = v.j = "0"; },
         "верхний край экрана = 0",
         "for(int count=0;count<layer_kol;count++){manager_Y[count]=0;}"},
        {Menu::SpecialActions,
         {"установка глобального значения"},
         [](ItemValues &v) { v.d = v.j = "glob[7]=1"; },
         "glob[7]=1",
         "glob[7]=1;"},
        {Menu::SoundActions,
         {"Воспроизвести файл"},
         same,
         "воспроизвести theme.wav",
         "try{player=Manager.createPlayer(getClass().getResourceAsStream(\"/theme.wav\"),"
         "\"audio/x-wav\");player.realize();player.prefetch();player.start();}catch "
         "(Exception e){}"},
        {Menu::SoundActions,
         {"Воспроизвести файл"},
         [](ItemValues &v) { v.f = "a\"b\\.wav"; },
         "воспроизвести a\"b\\.wav",
         "try{player=Manager.createPlayer(getClass().getResourceAsStream(\"/a\\\"b\\\\.wav\"),"
         "\"audio/x-wav\");player.realize();player.prefetch();player.start();}catch "
         "(Exception e){}"},
        {Menu::LevelActions,
         {"следующий уровень"},
         [](ItemValues &v) { v.l = 3; },
         "уровень+1",
         "{midlet.changeEtap(3,3+1);}"},
        {Menu::LevelActions,
         {"переход на уровень"},
         [](ItemValues &v) { v.d = v.j = "5"; },
         "уровень = 5",
         "{midlet.changeEtap(1,5);}"},
        {Menu::TimerActions,
         {"Запуск 10 таймера"},
         [](ItemValues &v) { v.m = 62500; },
         "Запуск 10 таймера на 62500 мс",
         "{timer_start(10,62500);}"},
        {Menu::LevelActions,
         {"перезапуск текущего уровня"},
         same,
         "перезапуск уровня",
         "{midlet.restartLevel();}"},
        {Menu::LevelActions,
         {"перезапуск игры"},
         same,
         "перезапуск игры",
         "{midlet.restartGame();}"},
        {Menu::LevelActions, {"конец игры"}, same, "конец игры", "{midlet.gameOver();}"},
        {Menu::FonActions,
         {"Препятствие", "Является"},
         same,
         "является препятствием",
         "{setObstacle(fon[3-1][krf3],true);}"},
        {Menu::FonActions,
         {"Препятствие", "Не является"},
         same,
         "не является препятствием",
         "{setObstacle(fon[3-1][krf3],false);}"},
        {Menu::FonConditions,
         {"Преграда", "Является преградой"},
         same,
         "фон[3] является преградой",
         "(isObstacle(fon[3-1][krf3])==true)"},
        {Menu::FonConditions,
         {"Преграда", "Не является преградой"},
         same,
         "фон[3] не является преградой",
         "(isObstacle(fon[3-1][krf3])==false)"},
        {Menu::FonActions,
         {"Координаты", "Х"},
         [](ItemValues &v) { v.d = v.j = "10"; },
         "Х=10",
         "{fon[3-1][krf3].setPosition(10,fon[3-1][krf3].getY());}"},
        {Menu::ActiveActions,
         {"анимация", "изменить", "номер кадра", "установить"},
         [](ItemValues &v) { v.d = v.j = "2"; },
         "кадр анимации: установить2",
         "{act[3-1][kr3].setFrame(2-1);}"},
        {Menu::ActiveActions,
         {"видимость", "изменить"},
         same,
         "изменение видимости",
         "{if(act[3-1][kr3].isVisible()==false){act[3-1][kr3].setVisible(true);}else{act[3-1]["
         "kr3].setVisible(false);}}"},
        {Menu::ActiveActions,
         {"режим", "преследование"},
         same,
         "режим: преследование",
         "{act_upr[3-1][kr3]=2;kd=kr2;}"},
        {Menu::ActiveActions,
         {"режим", "перемещение по траектории"},
         [](ItemValues &v) { v.n = 4, v.m = 2; },
         "режим: перемещение по траектории 2",
         "{act_upr[4-1][kr4]=6;act_tr_number[4-1][kr4]=1;}"},
        {Menu::SpecialActions,
         {"графические примитивы", "установка точки отсчета", "угол экрана"},
         same,
         "точка отсчета: угол экрана",
         "{origin(graphics,0,0);}"},
        {Menu::SpecialActions,
         {"графические примитивы", "установка точки отсчета", "объект"},
         same,
         "точка отсчета: акт[2]",
         "{originAt(graphics,act[2-1][kr2]);}"},
        {Menu::SpecialActions,
         {"графические примитивы", "индикатор"},
         [](ItemValues &v) {
             // The indicator's value is a builder token; the expected code shows it translated to
             // object 4's X coordinate.
             v.indicator.value = "Х[объект4]";
             v.indicator.maximum = 200;
             v.indicator.x = -10;
             // Colours are stored with red in the low byte and written with red high, so 0x0000FF
             // appears in the code as 0xFF0000.
             v.indicator.mainColour = 0x0000FF;
         },
         "индикатор Х[объект4] из 200",
         "{indicator(graphics,-10,0,60,8,0xFFFFFF,0x000000,0xFF0000,act[4-1][kr4].getX(),200);}"},
        {Menu::SpecialActions,
         {"графические примитивы", "рисование примитива"},
         same,
         "Рисование з. прямоугольника",
         "graphics.setColor(0xFF0000); graphics.fillRect(10,20,30,40);"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.back());
        // Each case starts again from the sample values, so one case's edits cannot leak into the
        // next.
        ItemValues values = sampleValues();
        c.values(values);
        EXPECT_EQ(itemTexts(catalogueEntry(c.menu, c.path), values), (EventItem{c.text, c.code}));
    }
    // A path that no entry has throws Error rather than returning an entry.
    EXPECT_THROW(catalogueEntry(Menu::SoundActions, {"нет такого"}), Error);
}

// ---- references to levels and objects --------------------------------------------------------

} // namespace

// GoogleTest prints a failing EventItem through this overload; it lives in zor itself because
// argument-dependent lookup searches the type's namespace, not the unnamed one nested in it.
void PrintTo(const EventItem &item, std::ostream *out)
{
    *out << "{\"" << item.text << "\", \"" << item.code << "\"}";
}

namespace {

// The numbers an item is made with: its object numbers N and M, the level L it was made on,
// and the active and background objects that the builder's texts name.
struct Numbers
{
    // The five numbers differ from one another, so a renumbering that moves one of them can be
    // told apart from one that moves another.
    int n = 3;
    int m = 5;
    // Level 2 has a neighbour on both sides, so the next level (3) and the previous level (1) are
    // both real levels.
    int l = 2;
    int active = 4;
    int fon = 6;
};

// What N and M name, told by the menus and the dialogs that supply them.
struct ValueKinds
{
    // Left empty when the entry does not need N, or when its N names no object.
    std::optional<ReferenceKind> n;
    std::optional<ReferenceKind> m;
    // True when the texts come from the expression builder; itemWith then puts one active and one
    // background token into the expression.
    bool builder = false;
};

ValueKinds valueKinds(const CatalogueEntry &entry)
{
    ValueKinds kinds;
    // neededValues lists the names of the values the entry's texts use.
    const std::vector<std::string> needed = neededValues(entry);
    const auto uses = [&](const char *name) {
        return std::find(needed.begin(), needed.end(), name) != needed.end();
    };
    // N names a background object only in the two background menus; in every other menu it names
    // an active object.
    if (uses("N"))
        kinds.n = entry.menu == Menu::FonConditions || entry.menu == Menu::FonActions
                      ? ReferenceKind::Fon
                      : ReferenceKind::Active;
    // The number of the trajectory and of the timer's milliseconds name no object.
    if (uses("M") && entry.path.back() != "перемещение по траектории" &&
        entry.dialog != ValueDialog::TimerSetup)
        kinds.m =
            entry.path.back() == "с фоновым объектом" ? ReferenceKind::Fon : ReferenceKind::Active;
    // Only the builder's expression carries the extra active and background numbers from Numbers.
    kinds.builder = entry.dialog == ValueDialog::ExpressionBuilder;
    return kinds;
}

EventItem itemWith(const CatalogueEntry &entry, const Numbers &numbers)
{
    // Starts from the sample values so the fields Numbers does not cover still have values.
    ItemValues values = sampleValues();
    values.n = numbers.n;
    values.m = numbers.m;
    values.l = numbers.l;
    // The expression names both kinds of object, so a builder entry refers to numbers.active and
    // numbers.fon as well as to N and M.
    values.d = "Х[объект" + std::to_string(numbers.active) + "]+Y[фон" +
               std::to_string(numbers.fon) + "]*2";
    // J is the translation of D, so the code and the display text agree as the builder would make
    // them.
    values.j = ExpressionBuilder::perevod(values.d).java;
    return itemTexts(entry, values);
}

// Level actions are left out of the object renumbering test: their texts change form when levels
// move, so remaking them with new numbers would not predict the result.
bool isLevelSwitch(const CatalogueEntry &entry)
{
    return entry.menu == Menu::LevelActions;
}

// Turns references into a set of (kind, number) pairs, so the comparison ignores order and
// repeats.
std::set<std::pair<int, int>> asSet(const std::vector<ItemReference> &references)
{
    std::set<std::pair<int, int>> set;
    for (const ItemReference &reference : references)
        set.insert({int(reference.kind), reference.number});
    return set;
}

// Every entry that makes texts, with the else prefixes for the actions as well.
template<typename Check>
void forEachMadeEntry(Check check)
{
    // Entries that do nothing and the drawing primitive are skipped; the primitive's texts are
    // checked in their own tests.
    for (const CatalogueEntry &entry : catalogue()) {
        if (doesNothing(entry) || entry.dialog == ValueDialog::DrawingPrimitive)
            continue;
        SCOPED_TRACE(entry.path.back());
        check(entry, false);
        // Actions are also checked in their else form, which the table stores with a prefix on
        // both strings.
        if (itemKind(entry.menu) == ItemKind::Action)
            check(entry, true);
    }
}

// The else form puts "иначе " before the text and "}else{" before the code, as metka stores an
// action with its else flag set.
EventItem prefixed(const EventItem &item, bool otherwise)
{
    return otherwise ? EventItem{"иначе " + item.text, "}else{" + item.code} : item;
}

// References read from an item must be exactly the numbers it was made with, of the right kinds,
// for each entry.
TEST(EventReferences, EveryEntryNamesTheNumbersItWasMadeWith)
{
    const Numbers numbers;
    forEachMadeEntry([&](const CatalogueEntry &entry, bool otherwise) {
        const ValueKinds kinds = valueKinds(entry);
        std::vector<ItemReference> expected;
        // With the default Numbers, N adds a reference to 3 and M a reference to 5 when the entry
        // uses them as objects.
        if (kinds.n)
            expected.push_back({*kinds.n, numbers.n});
        if (kinds.m)
            expected.push_back({*kinds.m, numbers.m});
        // Made on level 2, the next level names level 3 and the previous level names level 1.
        if (entry.path.back() == "следующий уровень")
            expected.push_back({ReferenceKind::Level, numbers.l + 1});
        if (entry.path.back() == "предыдущий уровень")
            expected.push_back({ReferenceKind::Level, numbers.l - 1});
        // Builder entries also name active object 4 and background object 6 from the expression
        // that itemWith writes.
        if (kinds.builder) {
            expected.push_back({ReferenceKind::Active, numbers.active});
            expected.push_back({ReferenceKind::Fon, numbers.fon});
        }
        const EventItem item = prefixed(itemWith(entry, numbers), otherwise);
        EXPECT_EQ(asSet(itemReferences(item, itemKind(entry.menu))), asSet(expected))
            << item.text << "\n"
            << item.code;
    });
}

// Applies each renumbering to each made entry, plain and in its else form, and expects exactly
// what the catalogue makes from the renumbered numbers.
TEST(EventReferences, SwapsAndRemovalsRewriteEveryEntryAsTheCatalogueMakesIt)
{
    const Numbers numbers;
    // From the level test's results, swap(kind, n) exchanges n and n+1, and removal(kind, n) turns
    // n into 0 and moves the numbers above n down by one. With N 3, M 5, active 4 and background
    // 6, these renumberings both hit and miss each number.
    const std::vector<Renumbering> renumberings = {
        Renumbering::swap(ReferenceKind::Active, 3),
        Renumbering::swap(ReferenceKind::Active, 4),
        Renumbering::removal(ReferenceKind::Active, 1),
        Renumbering::removal(ReferenceKind::Active, 5),
        Renumbering::swap(ReferenceKind::Fon, 5),
        Renumbering::swap(ReferenceKind::Fon, 2),
        Renumbering::removal(ReferenceKind::Fon, 3),
        Renumbering::removal(ReferenceKind::Fon, 6),
    };
    auto project = std::make_unique<Project>();
    project->levelCount = 3;
    // Nine objects of each kind, so only a number turned into 0 by a removal can be missing.
    project->fonCount = project->activeCount = 9;
    forEachMadeEntry([&](const CatalogueEntry &entry, bool otherwise) {
        if (isLevelSwitch(entry))
            return;
        const ValueKinds kinds = valueKinds(entry);
        const ItemKind kind = itemKind(entry.menu);
        const EventItem item = prefixed(itemWith(entry, numbers), otherwise);
        // Before any renumbering, every number the item names exists.
        EXPECT_FALSE(namesMissing(item, kind, *project));
        for (const Renumbering &renumbering : renumberings) {
            Numbers renumbered = numbers;
            // A value follows the renumbering only if it names something of the renumbered kind;
            // for example, swap(Active, 3) moves an active N from 3 to 4 but leaves a background N
            // at 3.
            const auto follow = [&](std::optional<ReferenceKind> valueKind, int &number) {
                if (valueKind == renumbering.kind())
                    number = renumbering(number);
            };
            follow(kinds.n, renumbered.n);
            follow(kinds.m, renumbered.m);
            // The builder's two numbers follow only active and background renumberings
            // respectively, and only in builder entries.
            follow(kinds.builder ? std::optional(ReferenceKind::Active) : std::nullopt,
                   renumbered.active);
            follow(kinds.builder ? std::optional(ReferenceKind::Fon) : std::nullopt,
                   renumbered.fon);
            // The expected item is remade from the renumbered numbers, so renumberedItem must
            // rewrite the strings exactly as the catalogue would write them.
            const EventItem expected = prefixed(itemWith(entry, renumbered), otherwise);
            EXPECT_EQ(renumberedItem(item, kind, renumbering), expected) << item.code;
            // A removed object is named by a number that no object has.
            const bool lost = renumbered.n == 0 || renumbered.m == 0 || renumbered.active == 0 ||
                              renumbered.fon == 0;
            // For example, removal(Active, 5) turns M from 5 into 0, and the rewritten item must
            // then be reported as naming something missing.
            EXPECT_EQ(namesMissing(expected, kind, *project), lost) << expected.code;
        }
    });
}

TEST(EventReferences, LevelSwitchesKeepTheirLevelsAndSayWhereTheyGoNow)
{
    // Level switches all live in the level actions menu, so a caption alone picks the entry.
    const auto entry = [](const char *caption) -> const CatalogueEntry & {
        return catalogueEntry(Menu::LevelActions, {caption});
    };
    // Default values except the level L the switch is made on and the target expression, whose
    // code is its translation.
    const auto made = [&](const char *caption, int level, const std::string &target) {
        ItemValues values;
        values.l = level;
        values.d = target;
        values.j = ExpressionBuilder::perevod(target).java;
        return itemTexts(entry(caption), values);
    };
    // Builds a level swap or removal from a word, so the cases below read as a table.
    const auto level = [](const char *which, int number) {
        return std::string(which) == "swap" ? Renumbering::swap(ReferenceKind::Level, number)
                                            : Renumbering::removal(ReferenceKind::Level, number);
    };
    // Worked cases. Next level made on 1, swapping 1 and 2: the switch is now made on 2 and its
    // target, formerly level 2, is level 1, so it reads as the previous level. Swapping 2 and 3
    // instead moves only the target, which becomes a jump to level 3.
    const struct
    {
        EventItem item;
        Renumbering renumbering;
        EventItem expected;
        bool missing = false;
    } cases[] = {
        {made("следующий уровень", 1, ""),
         level("swap", 1),
         {"уровень-1", "{midlet.changeEtap(2,2-1);}"}},
        {made("следующий уровень", 1, ""),
         level("swap", 2),
         {"уровень = 3", "{midlet.changeEtap(1,3);}"}},
        {made("следующий уровень", 2, ""),
         level("swap", 4),
         {"уровень+1", "{midlet.changeEtap(2,2+1);}"}},
        {made("предыдущий уровень", 3, ""),
         level("removal", 1),
         {"уровень-1", "{midlet.changeEtap(2,2-1);}"}},
        {made("предыдущий уровень", 2, ""),
         level("removal", 1),
         {"уровень = -1", "{midlet.changeEtap(1,-1);}"},
         true},
        // The title screen is level 0 and never moves.
        {made("переход на уровень", 1, "0"),
         level("swap", 1),
         {"уровень = 0", "{midlet.changeEtap(2,0);}"}},
        {made("переход на уровень", 2, " 3 "),
         level("swap", 2),
         {"уровень =  2 ", "{midlet.changeEtap(3,2);}"}},
        // The level a switch was made on is kept for the record; deleted, it becomes none.
        {made("переход на уровень", 3, "2"),
         level("removal", 3),
         {"уровень = 2", "{midlet.changeEtap(0,2);}"}},
        {made("следующий уровень", 2, ""),
         level("removal", 2),
         {"уровень = 2", "{midlet.changeEtap(0,2);}"}},
        // A target that is worked out names no level; only the level it was made on follows.
        {made("переход на уровень", 1, "уровень+1"),
         level("swap", 1),
         {"уровень = уровень+1", "{midlet.changeEtap(2,level+1);}"}},
        // A comparison of the running level with a number follows that level; an ordering
        // comparison is left as it is.
        {{"уровень==1", "(level==1)"}, level("swap", 1), {"уровень==2", "(level==2)"}},
        {{" 3 != уровень ", "(3!=level)"}, level("removal", 2), {" 2 != уровень ", "(2!=level)"}},
        {{"уровень>=1", "(level>=1)"}, level("swap", 1), {"уровень>=1", "(level>=1)"}},
    };
    // Three levels, so a target of -1 is the one case reported as missing.
    auto project = std::make_unique<Project>();
    project->levelCount = 3;
    for (const auto &[item, renumbering, expected, missing] : cases) {
        // Conditions are written in brackets and action code never starts with '(', so the first
        // character gives the kind.
        const ItemKind kind = item.code.starts_with("(") ? ItemKind::Condition : ItemKind::Action;
        EXPECT_EQ(renumberedItem(item, kind, renumbering), expected) << item.code;
        EXPECT_EQ(namesMissing(expected, kind, *project), missing) << expected.code;
    }
}

TEST(EventReferences, JoinedConditionsAndForeignTextsAsTheDemoHasThem)
{
    // A condition joined from three parts, with a collision, a level comparison and a global
    // comparison.
    const EventItem joined{
        "столкновение акт[1] с акт[4] и уровень==1 и glob[1]>=5",
        "(act[1-1][kr1].collidesWith(act[4-1][kr4],false))&(level==1)&(glob[1]>=5)"};
    // Globals are not references; only the two active objects and the level are named.
    EXPECT_EQ(
        asSet(itemReferences(joined, ItemKind::Condition)),
        asSet({{ReferenceKind::Active, 1}, {ReferenceKind::Active, 4}, {ReferenceKind::Level, 1}}));
    // Swapping active objects 1 and 2 rewrites object 1 as 2 in both strings and leaves object 4
    // and the other parts alone.
    EXPECT_EQ(
        renumberedItem(joined, ItemKind::Condition, Renumbering::swap(ReferenceKind::Active, 1)),
        (EventItem{"столкновение акт[2] с акт[4] и уровень==1 и glob[1]>=5",
                   "(act[2-1][kr2].collidesWith(act[4-1][kr4],false))&(level==1)&"
                   "(glob[1]>=5)"}));
    // A level swap touches only the comparison with the running level.
    EXPECT_EQ(
        renumberedItem(joined, ItemKind::Condition, Renumbering::swap(ReferenceKind::Level, 1))
            .code,
        "(act[1-1][kr1].collidesWith(act[4-1][kr4],false))&(level==2)&(glob[1]>=5)");

    const EventItem compared{"столкновение акт[1] с акт[2] и Y[объект1]+12<Y[объект2]",
                             "(act[1-1][kr1].collidesWith(act[2-1][kr2],false))&"
                             "(act[1-1][kr1].getY()+12<act[2-1][kr2].getY())"};
    // Removing object 1 makes it 0 and moves object 2 down to 1, in both the collision and the
    // builder expression, in text and in code.
    EXPECT_EQ(renumberedItem(compared, ItemKind::Condition,
                             Renumbering::removal(ReferenceKind::Active, 1)),
              (EventItem{"столкновение акт[0] с акт[1] и Y[объект0]+12<Y[объект1]",
                         "(act[0-1][kr0].collidesWith(act[1-1][kr1],false))&"
                         "(act[0-1][kr0].getY()+12<act[1-1][kr1].getY())"}));

    // Texts that no catalogue item made are left alone.
    for (const EventItem &foreign :
         {EventItem{"условие", "(k1)"}, EventItem{"act1", "act1;"}, EventItem{"", "x();"}}) {
        // Texts that were not made by the catalogue stay unchanged, and they name nothing.
        EXPECT_EQ(renumberedItem(foreign, ItemKind::Action,
                                 Renumbering::removal(ReferenceKind::Active, 1)),
                  foreign);
        EXPECT_TRUE(itemReferences(foreign, ItemKind::Condition).empty());
    }
}

// Reading an item back gives the entries and values that make it again, for every entry.
TEST(ItemReading, EveryEntryReadsBackAsItsEntryAndValues)
{
    // Uses the default Numbers; each item must read back as exactly one part that remakes the
    // unprefixed item.
    forEachMadeEntry([](const CatalogueEntry &entry, bool otherwise) {
        const EventItem item = prefixed(itemWith(entry, {}), otherwise);
        const std::optional<ItemReading> reading = readItem(item, itemKind(entry.menu));
        ASSERT_TRUE(reading) << item.code;
        // The else prefix is read into a flag, not into the part.
        EXPECT_EQ(reading->otherwise, otherwise);
        ASSERT_EQ(reading->parts.size(), 1u);
        EXPECT_EQ(itemTexts(*reading->parts[0].entry, reading->parts[0].values),
                  itemWith(entry, {}));
        // readingTexts adds the prefix back, giving the item that was read.
        EXPECT_EQ(readingTexts(*reading), item);
    });
}

TEST(ItemReading, JoinedConditionsGiveTheirPartsInOrderAndForeignTextsNothing)
{
    // Two joined conditions: a catalogue collision and a builder comparison with the level.
    const EventItem joined{"столкновение акт[1] с акт[4] и уровень==1",
                           "(act[1-1][kr1].collidesWith(act[4-1][kr4],false))&(level==1)"};
    const std::optional<ItemReading> reading = readItem(joined, ItemKind::Condition);
    ASSERT_TRUE(reading);
    ASSERT_EQ(reading->parts.size(), 2u);
    // Parts keep the order of the joined terms.
    EXPECT_EQ(reading->parts[0].entry->path.front(), "столкновение");
    EXPECT_EQ(reading->parts[0].values.n, 1);
    EXPECT_EQ(reading->parts[0].values.m, 4);
    // The builder part is read as the display expression D and its code J.
    EXPECT_EQ(reading->parts[1].values.d, "уровень==1");
    EXPECT_EQ(reading->parts[1].values.j, "level==1");
    EXPECT_EQ(readingTexts(*reading), joined);

    // Each of these must fail to read: an unbalanced condition, an empty action, an else prefix
    // before unknown code, and a condition offered as an action.
    for (const auto &[item, kind] : std::initializer_list<std::pair<EventItem, ItemKind>>{
             {{"Всегда", "(obtime>0"}, ItemKind::Condition},
             {{"", ""}, ItemKind::Action},
             {{"иначе играть", "}else{x();}"}, ItemKind::Action},
             {joined, ItemKind::Action}})
        EXPECT_FALSE(readItem(item, kind)) << item.code;
}

// ---- foreign code ----------------------------------------------------------------------------

// Where the catalogue's menus put an entry's items: conditions in the condition column, actions
// in the column whose menu offers them (object columns of object 3).
ItemPlace placeOf(const CatalogueEntry &entry)
{
    // Object actions go to the column of object 3 as its first action; fields are event, list,
    // column and position, as in the stop-message test.
    switch (entry.menu) {
    case Menu::FonActions:
        return {1, ItemList::Fon, 3, 1};
    case Menu::ActiveActions:
        return {1, ItemList::Active, 3, 1};
    default:
        break;
    }
    // Conditions have no column, so their column and position are 0.
    if (itemKind(entry.menu) == ItemKind::Condition)
        return {1, ItemList::Condition, 0, 0};
    // General columns are numbered from the special actions menu, so special is 1, sound 2, level
    // 3 and timer 4; this relies on those menus following SpecialActions in that order in the
    // enum.
    return {1, ItemList::General, int(entry.menu) - int(Menu::SpecialActions) + 1, 1};
}

// The values the entry's dialogs could have handed back, the builder's from its own fields.
ItemValues dialogResultsFor(const CatalogueEntry &entry)
{
    // Results a real dialog could give: object 3, and for trajectories number 10, the highest the
    // trajectory dialog offers.
    ItemValues values = sampleValues();
    values.n = 3;
    if (entry.path.back() == "перемещение по траектории")
        values.m = 10;
    // The builder runs in the mode the entry opens it with, so its results have that mode's shape.
    ExpressionBuilder builder(entry.builderMode);
    const BuilderModeInfo &info = builderModeInfo(entry.builderMode);
    // Field 1 is filled only in modes that show it, as a user could only type there.
    if (info.showsField1) {
        builder.activateField(1);
        builder.type(" Х[объект4] +2");
    }
    builder.activateField(2);
    // Odd spacing and several kinds of token check that the builder's own output is never taken
    // for foreign code.
    builder.type(" минуты *(3- Y[фон6] )/abs (glob20 )");
    // Text and indicator tokens are typed only in menus that offer them, since other menus refuse
    // them.
    if (offersTextAndIndicatorTokens(entry.menu))
        builder.type("+ позиция[текст2] ");
    builder.setGlobalNumber(7);
    builder.setOperator(3);
    // Both results come from the same confirmed state, so the text and the code agree.
    values.d = builder.confirm().text;
    values.j = builder.confirm().code;
    return values;
}

// Items made from realistic dialog results must not be flagged at the place their menu puts them,
// and each primitive kind must also read back.
TEST(ForeignCode, EveryEntryMadeWithItsDialogsValuesIsTheCatalogues)
{
    forEachMadeEntry([](const CatalogueEntry &entry, bool otherwise) {
        const EventItem item = prefixed(itemTexts(entry, dialogResultsFor(entry)), otherwise);
        EXPECT_EQ(foreignReason(item, placeOf(entry)), "") << item.text << " | " << item.code;
    });
    const CatalogueEntry &drawing =
        catalogueEntry(Menu::SpecialActions, {"графические примитивы", "рисование примитива"});
    for (const PrimitiveKindInfo &kind : primitiveKinds()) {
        ItemValues values = sampleValues();
        values.primitive.kind = kind.kind;
        // The parameters include both extreme int values, so the largest and the most negative
        // numbers are written and read back.
        values.primitive.parameters = {-1, 0, 2147483647, -2147483647 - 1, 5, 6};
        // Text with a quote, a backslash sequence, a lone backslash and a tab, all of which must
        // be escaped and still read back.
        values.primitive.text = "\"Привет\\u000a\" \\ \t";
        values.primitive.shapeColour = 0x123456;
        values.primitive.textColour = 0xABCDEF;
        // A non-default vertical anchor for the text kind's list choices.
        values.primitive.listTexts[VerticalAnchor] = "BOTTOM";
        const EventItem item = itemTexts(drawing, values);
        EXPECT_EQ(foreignReason(item, placeOf(drawing)), "") << item.code;
        const std::optional<ItemReading> reading = readItem(item, ItemKind::Action);
        ASSERT_TRUE(reading) << item.code;
        EXPECT_EQ(reading->parts[0].values.primitive.kind, kind.kind);
        EXPECT_EQ(readingTexts(*reading), item);
    }
    // Items made before the time values were bracketed.
    const CatalogueEntry &global =
        catalogueEntry(Menu::SpecialActions, {"установка глобального значения"});
    // D would now translate to the bracketed forms such as (endTime_ob/1000/60), so this J differs
    // from the current translation yet must still be accepted.
    ItemValues earlier;
    earlier.d = "glob[2]=минуты+секунды*сотые";
    earlier.j = "glob[2]=endTime_ob/1000/60+endTime_ob/1000*endTime_ob/10";
    EXPECT_EQ(foreignReason(itemTexts(global, earlier), placeOf(global)), "");
    // A deleted object's tokens are missing references, not foreign code.
    earlier.d = "glob[2]=Х[объект0]";
    // Object 0 names no object; it is reported as missing, not as foreign code.
    earlier.j = "glob[2]=act[0-1][kr0].getX()";
    EXPECT_EQ(foreignReason(itemTexts(global, earlier), placeOf(global)), "");
}

// Code that does more than the entry's text promises, or that does not match it, is flagged at its
// place with a reason containing the given piece; an empty piece means the item must pass.
TEST(ForeignCode, HostileTextsAreForeignWithTheirReason)
{
    // Event 2 at four places: its condition, general columns 1 and 2, and the first action of
    // active object 1.
    const ItemPlace condition{2, ItemList::Condition, 0, 0};
    const ItemPlace special{2, ItemList::General, 1, 1};
    const ItemPlace sound{2, ItemList::General, 2, 1};
    const ItemPlace active1{2, ItemList::Active, 1, 1};
    struct Case
    {
        ItemPlace place;
        EventItem item;
        const char *reason; // a piece of the reason
    };
    // The cases cover code appended to a valid item, block breaks, a comment with an escaped
    // newline after a statement, an out-of-range global, a translation that does not match,
    // another object's code in a column, a wrong column, a wrong sound type, an unknown key name,
    // out-of-range object numbers, a text column, extra calls after a drawing, and an oversized
    // condition.
    const Case cases[] = {
        {condition,
         {"Всегда", "(obtime>0)){}System.out.println(\"EVIL-OUT\");if((false)"},
         "не составлено построителем"},
        {condition, {"Всегда", "(obtime>0)"}, ""},
        {active1, {"видимый", "}} public void evil(){ {"}, "не делает ни один пункт"},
        {active1, {"видимый", "}}{{"}, "не делает ни один пункт"},
        {special, {"glob[1]=5", "{}//\\u000aSystem.out.println(\"X\");"}, "не перевод"},
        {special, {"glob[1]=5", "glob[1]=5;//\\u000aSystem.out.println(\"X\");"}, "не перевод"},
        {special, {"glob[1]=5", "glob[1]=5;"}, ""},
        {special, {"glob[1]=5//", "glob[1]=5//;"}, "«5//»"},
        {condition, {"glob[1]==5", "(glob[1]==5)"}, ""},
        {condition, {"glob[21]==5", "(glob[21]==5)"}, "Не переводится"},
        {condition, {"glob1==5", "(glob[1]==5)"}, ""},
        {condition, {"glob1==5", "(glob[1]==5||true)"}, "не перевод"},
        {condition, {"glob1==5", "(glob[1]==5)&(true)"}, "не перевод"},
        {condition, {"glob25==5", "(glob[25]==5)"}, "25"},
        {special, {"glob[1]=позиция[текст1]", "glob[1]=tek_str[gr_text[1][krt1]];"}, "позиция"},
        {active1, {"видимый", "{act[1-1][kr1].setVisible(true);}"}, ""},
        {active1,
         {"видимый", "{act[2-1][kr2].setVisible(true);}"},
         "объекта №1 написано для объекта №2"},
        {special, {"уровень+1", "{midlet.changeEtap(1,1+1);}"}, "не ставится в этот столбец"},
        {sound,
         {"воспроизвести a.wav",
          "try{player=Manager.createPlayer(getClass().getResourceAsStream(\"/a.wav\"),\"audio/"
          "x-wav\");player.realize();player.prefetch();player.start();}catch (Exception e){}"},
         ""},
        {sound,
         {"воспроизвести a.wav",
          "try{player=Manager.createPlayer(getClass().getResourceAsStream(\"/a.wav\"),\"x\");"
          "player.realize();player.prefetch();player.start();}catch (Exception e){}"},
         "звук «a.wav»"},
        {sound,
         {"воспроизвести a\".wav",
          "try{player=Manager.createPlayer(getClass().getResourceAsStream(\"/a\".wav\"),\"\");"
          "player.realize();player.prefetch();player.start();}catch (Exception e){}"},
         "не делает ни один пункт"},
        {condition, {"нажатие клавиши vu", "(key_up_1==true)"}, ""},
        {condition, {"нажатие клавиши vu", "(key_evil_1==true)"}, "клавиши «vu» («evil»)"},
        {condition,
         {"столкновение акт[1] с фон[500]", "(act[1-1][kr1].collidesWith(fonPole[500-1],false))"},
         "M = 500"},
        {condition,
         {"столкновение акт[-1] с фон[1]", "(act[-1-1][kr-1].collidesWith(fonPole[1-1],false))"},
         "N = -1"},
        {{2, ItemList::Text, 1, 1}, {"видимый", "{act[1-1][kr1].setVisible(true);}"}, "текстовых"},
        {special,
         {"Рисование текста",
          "graphics.setColor(0x000000); "
          "graphics.setFont(Font.getFont(Font.FACE_SYSTEM,Font.STYLE_PLAIN,Font.SIZE_SMALL));"
          "graphics.drawString(\"x\",1,2,graphics.VCENTER|graphics.LEFT);"},
         "«Рисование текста» не составлено"},
        {special,
         {"Рисование линии",
          "graphics.setColor(0x000000); graphics.drawLine(1,2,3,4);System.exit(0);"},
         "«Рисование линии» не составлено"},
        {special,
         {"Рисование линии", "graphics.setColor(0x000000); graphics.drawLine(1,2,3,4);"},
         ""},
        {special, {"", ""}, ""},
        // A 52,000-byte condition crashed the compiler.
        {condition,
         {"glob1==" + std::string(52000, '5'), "(glob[1]==" + std::string(52000, '5') + ")"},
         "может быть не больше 4096 байт"},
    };
    // The reason is computed once per case and then either compared as empty or searched for the
    // piece.
    for (const Case &c : cases) {
        const std::string reason = foreignReason(c.item, c.place);
        if (std::string_view(c.reason).empty())
            EXPECT_EQ(reason, "") << c.item.code;
        else
            EXPECT_NE(reason.find(c.reason), std::string::npos)
                << c.item.code << ": " << (reason.empty() ? "not foreign" : reason);
    }
}

TEST(ForeignCode, TheStopMessageNamesLevelsEventCellAndReason)
{
    // Active object 2 is named "hero", so the stop message can quote its name.
    auto project = std::make_unique<Project>();
    project->activeCount = 2;
    project->activeObjects[2].name = "hero";
    project->levelCount = 3;
    perevod(*project, ChooserMode::New, 0, {"Всегда", "(obtime>0)"});
    // Event 2's condition closes its block early and adds a call, so it is foreign.
    perevod(*project, ChooserMode::New, 0, {"Всегда", "(obtime>0)){}evil();if((false)"});
    metka(*project, {1, ColumnKind::Active, 2}, {"видимый", "{act[2-1][kr2].setVisible(true);}"},
          false);
    // The second action in active column 2 of event 1 is two bare block breaks, so it is foreign
    // too.
    metka(*project, {1, ColumnKind::Active, 2}, {"видимый", "}}{{"}, false);
    const std::vector<ForeignItem> foreign = foreignItems(*project);
    // Foreign items come out in event order: event 1's action before event 2's condition.
    ASSERT_EQ(foreign.size(), 2u);
    EXPECT_EQ(foreign[0].place, (ItemPlace{1, ItemList::Active, 2, 2}));
    EXPECT_EQ(foreign[1].place, (ItemPlace{2, ItemList::Condition, 0, 0}));
    const std::string stop = foreignCodeStopMessage(*project, foreign);
    EXPECT_NE(stop.find("элементов с чужим кодом: 2"), std::string::npos) << stop;
    // The levels range in the message is taken from levelCount, and the cell is named by event,
    // action number, object name and number, followed by the reason and the code.
    EXPECT_NE(stop.find("Уровни 1–3, событие 1 («Всегда»), действие 2 в столбце активного "
                        "объекта «hero» (акт[2]): чужой код — такие тексты не делает ни один "
                        "пункт каталога. Код: }}{{"),
              std::string::npos)
        << stop;
    EXPECT_NE(stop.find("событие 2 («Всегда»), условие: чужой код"), std::string::npos) << stop;
    // With a limit of 1, the list shows one item and counts the rest.
    EXPECT_NE(foreignItemsList(*project, foreign, 1).find("…и ещё 1"), std::string::npos);
}

TEST(ForeignCode, TheDemoHasNone)
{
    auto demo = std::make_unique<Project>();
    loadProject(*demo, ZOR_DEMO);
    // Guards against an empty load, which would pass the foreign check trivially.
    ASSERT_GT(demo->eventCount, 0);
    const std::vector<ForeignItem> foreign = foreignItems(*demo);
    EXPECT_TRUE(foreign.empty()) << foreignItemsList(*demo, foreign, 50);
}

// What the events grid marks and the build warns of.
TEST(EventReferences, MissingReferencesSayWhatIsMissingPerConditionAndCell)
{
    auto project = std::make_unique<Project>();
    // Three background objects and one active object, so collision with background 3 is valid at
    // first.
    project->fonCount = 3;
    project->activeCount = 1;
    ItemValues values;
    values.n = 1;
    values.m = 3;
    // Active object 1 colliding with background object 3.
    const EventItem collision = itemTexts(
        catalogueEntry(Menu::ActiveConditions, {"столкновение", "с фоновым объектом"}), values);
    // Three events, only the second of which has the collision condition.
    for (int e = 1; e <= 3; ++e)
        perevod(*project, ChooserMode::New, 0,
                e == 2 ? collision : EventItem{"Всегда", "(obtime>0)"});
    project->levelCount = 2;
    values.l = 1;
    // Made on level 1, next level names level 2, which exists while levelCount is 2.
    metka(*project, {3, ColumnKind::General, 3},
          itemTexts(catalogueEntry(Menu::LevelActions, {"следующий уровень"}), values), false);

    MissingReferences missing;
    // While the counts cover everything, no event names anything missing.
    EXPECT_TRUE(missing.eventsNamingMissing(*project).empty());
    project->fonCount = 2;
    project->levelCount = 1;
    // The counts were lowered after the first question, and forget is called before asking again.
    missing.forget();
    // Event 2 now names background 3 and event 3 names level 2; event 1 names neither.
    EXPECT_EQ(missing.eventsNamingMissing(*project), (std::vector<int>{2, 3}));
    EXPECT_EQ(missing.inCondition(*project, 2),
              "Ссылается на то, чего нет в проекте: фоновый объект №3.");
    // Event 3's condition is fine; only its action cell names a missing level.
    EXPECT_EQ(missing.inCondition(*project, 3), "");
    EXPECT_EQ(missing.inCell(*project, {3, ColumnKind::General, 3}),
              "Ссылается на то, чего нет в проекте: уровень №2.");
    EXPECT_EQ(missing.inCell(*project, {3, ColumnKind::General, 2}), "");
    // Event 4 does not exist; asking about it gives an empty reason rather than an error.
    EXPECT_EQ(missing.inCondition(*project, 4), "") << "beyond the table";
}

TEST(EventReferences, EventsNamingAnObjectLeaveOutItsOwnColumnAndRewritesUndoExactly)
{
    auto owned = std::make_unique<Project>();
    Project &project = *owned;
    project.activeCount = 3;
    project.levelCount = 2;
    // Makes a mode action for object N, with M for the modes that chase another object.
    const auto active = [](const char *caption, int n, int m) {
        ItemValues values;
        values.n = n;
        values.m = m;
        return itemTexts(catalogueEntry(Menu::ActiveActions, {"режим", caption}), values);
    };
    // perevod returns the number of the event it made, so these asserts also check the order of
    // creation.
    ASSERT_EQ(perevod(project, ChooserMode::New, 0, {"Всегда", "(obtime>0)"}), 1);
    // In event 1, object 2's column holds an action for object 2 itself.
    metka(project, {1, ColumnKind::Active, 2}, active("спокойствие", 2, 0), false);
    ASSERT_EQ(perevod(project, ChooserMode::New, 0, {"Всегда", "(obtime>0)"}), 2);
    // In event 2, object 1's column holds an else action where object 1 chases object 2.
    metka(project, {2, ColumnKind::Active, 1}, active("преследование", 1, 2), true);
    // A copy of the whole project to compare with after undo.
    const auto before = std::make_unique<Project>(project);

    // Object 2 is named by event 2 from object 1's column; event 1 names it only in its own column
    // and is left out.
    EXPECT_EQ(eventsNaming(project, ReferenceKind::Active, 2), std::vector<int>{2});
    // Object 1 is named only inside its own column in event 2, so no event is listed.
    EXPECT_EQ(eventsNaming(project, ReferenceKind::Active, 1), std::vector<int>{});

    // Constructing the rewrite applies the swap of objects 1 and 2 to the project at once.
    const RenumberedEvents rewrite(project, Renumbering::swap(ReferenceKind::Active, 1));
    // The action stays in column 2 but now names object 1.
    EXPECT_EQ(project.events[1].actCode[2][1], "{act_upr[1-1][kr1]=1;}");
    // The else prefix is kept while both numbers swap.
    EXPECT_EQ(project.events[2].actCode[1][1], "}else{{act_upr[2-1][kr2]=2;kd=kr1;}");
    const auto after = std::make_unique<Project>(project);
    // Undo must restore the project exactly, and redo must give back the rewritten state exactly.
    rewrite.undo(project);
    EXPECT_TRUE(project == *before);
    rewrite.redo(project);
    EXPECT_TRUE(project == *after);
}

// ---- the event table -------------------------------------------------------------------------

class EventTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Three objects of each kind, so column 3 is valid and column 4 is not.
        project->fonCount = 3;
        project->activeCount = 3;
        // Five events c1 to c5 with codes (k1) to (k5); the assert checks that each new event's
        // number is its position.
        for (int e = 1; e <= 5; ++e) {
            const std::string n = std::to_string(e);
            ASSERT_EQ(perevod(*project, ChooserMode::New, 0, {"c" + n, "(k" + n + ")"}), e);
        }
    }

    // An action from the catalogue made for object 2, with the sample values for the rest.
    EventItem action(Menu menu, const Path &path)
    {
        ItemValues values = sampleValues();
        values.n = 2;
        return itemTexts(catalogueEntry(menu, path), values);
    }

    std::unique_ptr<Project> project = std::make_unique<Project>();
};

TEST_F(EventTable, ConditionsAreAddedJoinedOrReplaced)
{
    // A copy of event 5 to check that editing other events leaves it as it was.
    const TEvent fifth = project->events[5];
    // Adding to event 2 joins the new condition with " и " in the text and "&" in the code, and
    // returns the event number.
    EXPECT_EQ(perevod(*project, ChooserMode::Dob, 2, {"Начало уровня", "(b)"}), 2);
    EXPECT_EQ(project->events[2].condText, "c2 и Начало уровня");
    EXPECT_EQ(project->events[2].condCode, "(k2)&(b)");
    // Changing event 3 replaces its condition outright.
    EXPECT_EQ(perevod(*project, ChooserMode::Izm, 3, {"Всегда", "(obtime>0)"}), 3);
    EXPECT_EQ(project->events[3].condText, "Всегда");
    EXPECT_EQ(project->events[3].condCode, "(obtime>0)");
    EXPECT_EQ(project->eventCount, 5);
    EXPECT_EQ(project->events[5], fifth);
    // The fifth event's extra field holds "event" after being made.
    EXPECT_EQ(project->events[5].eventExtra, "event");

    // A condition without display text was cancelled: nothing changes in any mode.
    const TEvent second = project->events[2];
    // An empty display text returns 0 in every mode and leaves the table as it was.
    for (const ChooserMode mode : {ChooserMode::New, ChooserMode::Dob, ChooserMode::Izm})
        EXPECT_EQ(perevod(*project, mode, 2, {"", "(x)"}), 0);
    EXPECT_EQ(project->eventCount, 5);
    EXPECT_EQ(project->events[2], second);

    // Adding a condition to an event past the table's count throws.
    EXPECT_THROW(perevod(*project, ChooserMode::Dob, 6, {"a", "(a)"}), Error);
}

TEST_F(EventTable, AFullTableRefusesANewEvent)
{
    // Fills the table up to maxEvents; SetUp already made five.
    for (int e = 6; e <= maxEvents; ++e)
        perevod(*project, ChooserMode::New, 0, {"c", "(c)"});
    const TEvent last = project->events[maxEvents];
    try {
        perevod(*project, ChooserMode::New, 0, {"c", "(c)"});
        // Reached only if the call above did not throw.
        FAIL() << "a 51st event was stored";
    } catch (const Error &error) {
        // The message gives the limit of 50 events.
        EXPECT_NE(std::string(error.what()).find("не больше 50 событий"), std::string::npos);
    }
    EXPECT_EQ(project->eventCount, maxEvents);
    // The refused event changes neither the count nor the last event.
    EXPECT_EQ(project->events[maxEvents], last);
}

TEST_F(EventTable, ActionsGoToTheirColumnWithTheElsePrefix)
{
    const EventItem visible = action(Menu::ActiveActions, {"видимость", "видимый"});
    // With the else flag set, the action is stored with its prefix in both strings.
    metka(*project, {2, ColumnKind::Active, 2}, visible, true);
    EXPECT_EQ(project->events[2].actActCount[2], 1);
    EXPECT_EQ(project->events[2].actText[2][1], "иначе видимый");
    EXPECT_EQ(project->events[2].actCode[2][1], "}else{{act[2-1][kr2].setVisible(true);}");

    const EventItem next = action(Menu::LevelActions, {"следующий уровень"});
    metka(*project, {2, ColumnKind::General, 3}, next, false);
    // Adding twice appends twice; indexes start at 1, so the second copy is at position 2.
    metka(*project, {2, ColumnKind::General, 3}, next, false);
    EXPECT_EQ(project->events[2].generalCount[3], 2);
    EXPECT_EQ(project->events[2].generalCode[3][2], next.code);

    const EventItem hide = action(Menu::FonActions, {"Видимость", "Невидимый"});
    // A background action goes to that background object's column and leaves the active object's
    // column of the same number empty.
    metka(*project, {4, ColumnKind::Fon, 3}, hide, false);
    EXPECT_EQ(project->events[4].fonActCount[3], 1);
    EXPECT_EQ(project->events[4].fonText[3][1], "Невидимый");
    EXPECT_EQ(project->events[4].actActCount[3], 0);
}

TEST_F(EventTable, ActionsBeyondTheTableAreRefusedAndChangeNothing)
{
    // Forty active objects, so object 31 exists but lies beyond the 30 columns that can hold
    // actions.
    project->activeCount = 40;
    const EventItem item{"a", "{a();}"};
    // Fills active column 1 to maxActions, so one more is over the limit.
    for (int k = 1; k <= maxActions; ++k)
        metka(*project, {1, ColumnKind::Active, 1}, item, false);
    const TEvent before = project->events[1];
    // Each refusal must throw with the given message piece and leave event 1 unchanged.
    const auto refused = [&](const ActionCell &cell, const std::string &message) {
        try {
            metka(*project, cell, item, false);
            ADD_FAILURE() << "stored in " << int(cell.kind) << " " << cell.object;
        } catch (const Error &error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
        EXPECT_EQ(project->events[1], before);
    };
    // The column is full.
    refused({1, ColumnKind::Active, 1}, "не больше 50 действий");
    refused({1, ColumnKind::Active, 31},
            "действия бывают только у объектов с 1 по 30, а не у активного объекта 31");
    // Background object 4 does not exist, since fonCount is 3.
    refused({1, ColumnKind::Fon, 4}, "нет фонового объекта 4");
    refused({1, ColumnKind::General, 5}, "нет общего столбца 5");
    // Event 6 does not exist while the table holds five.
    refused({6, ColumnKind::General, 1}, "нет события 6");
}

TEST_F(EventTable, DeletingAnActionClosesTheGap)
{
    const ActionCell cell{3, ColumnKind::Fon, 1};
    for (const char *name : {"A", "B", "C"})
        metka(*project, cell, {name, std::string("{") + name + "();}"}, false);
    // Deleting action 2 of three moves C down to position 2.
    deleteAction(*project, cell, 2);
    EXPECT_EQ(project->events[3].fonActCount[1], 2);
    EXPECT_EQ(project->events[3].fonText[1][1], "A");
    EXPECT_EQ(project->events[3].fonText[1][2], "C");
    EXPECT_EQ(project->events[3].fonCode[1][2], "{C();}");
    // Position 3 is past the two actions left, so deleting it throws.
    EXPECT_THROW(deleteAction(*project, cell, 3), Error);
}

TEST_F(EventTable, TheLastEventIsDeletedAndItsSlotStartsEmptyAgain)
{
    // Fills the last event's cells and group, so the cleanup of its slot can be checked.
    metka(*project, {5, ColumnKind::General, 1}, {"g", "{g();}"}, false);
    metka(*project, {5, ColumnKind::Active, 3}, {"a", "{a();}"}, false);
    setGroup(*project, 5, 4);
    EXPECT_EQ(project->events[5].group, 4);
    const TEvent first = project->events[1];

    // Only the last event goes; the others stay as they were.
    deleteLastEvent(*project);
    EXPECT_EQ(project->eventCount, 4);
    EXPECT_EQ(project->events[1], first);
    // The deleted slot's cells are emptied, not just hidden by the lower count.
    EXPECT_EQ(project->events[5].generalCount[1], 0);
    EXPECT_EQ(project->events[5].actActCount[3], 0);

    // A new event takes slot 5 again and must start with no group and no actions.
    perevod(*project, ChooserMode::New, 0, {"n", "(n)"});
    const TEvent &reused = project->events[5];
    EXPECT_EQ(reused.group, 0);
    EXPECT_EQ(reused.actActCount[3], 0);
    EXPECT_EQ(reused.generalText[1][1], "");

    // Six deletions for five events: the last one, on an empty table, must not throw and leaves
    // the count at 0.
    for (int e = 0; e < 6; ++e)
        deleteLastEvent(*project);
    EXPECT_EQ(project->eventCount, 0);
    // Setting the group of an event that does not exist throws.
    EXPECT_THROW(setGroup(*project, 1, 1), Error);
}

// ---- the expression builder ------------------------------------------------------------------

TEST(ExpressionBuilder, TranslatesEveryRuleAndSkipsTheRest)
{
    struct Case
    {
        std::string text;
        std::string java;
        // The pieces that no rule translated, in the order they appear.
        std::vector<std::string> skipped;
    };
    // Unknown pieces are dropped and listed, and the rest is still translated, so "2x+ы3" gives
    // "2+3" with "x" and "ы" skipped.
    const std::vector<Case> cases{
        {"12+(3*4)-5/6", "12+(3*4)-5/6", {}},
        {"7890", "7890", {}},
        {" минуты ", "(endTime_ob/1000/60)", {}},
        // A time divides as a whole.
        {"120/ минуты ", "120/(endTime_ob/1000/60)", {}},
        {" секунды + сотые ", "(endTime_ob/1000)+(endTime_ob/10)", {}},
        {" высота * ширина - уровень ", "height*width-level", {}},
        {" rand ", "rand", {}},
        {" Х[объект3] ", "act[3-1][kr3].getX()", {}},
        {" Y[объект3] +1", "act[3-1][kr3].getY()+1", {}},
        {" Х[фон2] ", "fon[2-1][krf2].getX()", {}},
        {" Y[фон2] ", "fon[2-1][krf2].getY()", {}},
        {" glob7 ", "glob[7]", {}},
        {"позиция[текст1]", "tek_str[gr_text[1][krt1]]", {}},
        {"кол[индикатор2]", "line_tek[gr_text[2][krl2]]", {}},
        // A group number of two digits names that group.
        {" Х[объект12] ", "act[12-1][kr12].getX()", {}},
        {"abs (5-7)", "Math.abs(5-7)", {}},
        // What no rule knows ends the translation no less.
        {"2x+ы3", "2+3", {"x", "ы"}},
        {"Х[объект]", "", {"Х[объект]"}},
        {"1\xD0", "1", {"\xD0"}},
        {"\x80\x80 1", "1", {"\x80\x80"}},
        {"", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Translation compares the code and the skipped pieces together.
        EXPECT_EQ(ExpressionBuilder::perevod(c.text), (Translation{c.java, c.skipped}));
    }
}

// Whatever the keypad and the tokens can make either compiles and runs as the field reads or is
// refused with the reason.
TEST(ExpressionBuilder, SyntaxCheckRefusesWhatWouldNotCompile)
{
    // With the counts traced in the token test below, the first number bounds background tokens
    // and the second active tokens; the flag allows text and indicator tokens.
    const TokenScope scope{3, 3, 3, true};
    // Splits the text into builder pieces and checks them against the scope's number limits.
    const auto fault = [&scope](std::string_view text) {
        return expressionFault(ExpressionBuilder::pieces(text), tokenLimits(scope));
    };
    // Each offered token is on its own a valid expression.
    for (const BuilderToken &token : builderTokens(scope))
        EXPECT_EQ(fault(token.text), "") << token.text;
    // Signs before a number are accepted once, so "5*-3" and "-5" pass; keypad extensions such as
    // glob1 then 2 make glob12, which is within 1 to 20.
    for (const char *sound :
         {"0", "7", "2147483647", "12+(3*4)-5/6", "-5", "+5", "(-5)", "5*-3", "5+-3", "5-+3",
          "((1))", "2*(3+4)", "abs (5-7)", "-abs (3)*2", "abs (-3)", " минуты *2", "2* минуты ",
          " rand /10", " Х[объект1] - Y[фон2] ", "( glob3 +1)/2",
          // A group number extended on the keypad, still in range.
          " glob1"
          "2",
          " Y[объект"
          "3",
          " кол[индикатор"
          "3"})
        EXPECT_EQ(fault(sound), "") << sound;

    // The exact reason for each broken text; the first fault found is reported.
    const std::map<std::string, std::string> broken{
        {"5+", "после знака «+» не хватает числа или значения"},
        {"-", "после знака «-» не хватает числа или значения"},
        {"*5", "перед знаком «*» не хватает числа или значения"},
        {"(/5)", "перед знаком «/» не хватает числа или значения"},
        {"(5+)", "после знака «+» не хватает числа или значения"},
        {"5*/3", "после знака «*» не хватает числа или значения"},
        {"-+5", "после знака «-» не хватает числа или значения"},
        {"5**3", "два знака «*» подряд"},
        // Java reads "--" and "++" as operators of their own.
        {"5--3", "два знака «-» подряд"},
        {"++5", "два знака «+» подряд"},
        {"(3", "не хватает закрывающей скобки «)»"},
        {"((3)", "не хватает закрывающей скобки «)»"},
        {"3)", "лишняя закрывающая скобка «)»"},
        {")(", "лишняя закрывающая скобка «)»"},
        {"()", "пустые скобки «()»"},
        {"abs ()", "пустые скобки «()»"},
        {"5(3)", "между «5» и «(» не хватает знака действия"},
        {"(1)(2)", "между «)» и «(» не хватает знака действия"},
        {"(1)2", "между «)» и «2» не хватает знака действия"},
        {"5 5", "между «5» и «5» не хватает знака действия"},
        {" минуты 5", "между «минуты» и «5» не хватает знака действия"},
        {" Х[объект1]  Y[фон2] ", "между «Х[объект1]» и «Y[фон2]» не хватает знака действия"},
        {"5abs (3)", "между «5» и «abs» не хватает знака действия"},
        {"abs 5", "после «abs» нужна скобка «(»"},
        {"abs ", "после «abs» нужна скобка «(»"},
        // A leading zero makes an octal number in Java, and "08" none at all.
        {"012", "число «012» не может начинаться с нуля"},
        {"2147483648", "число «2147483648» больше 2147483647"},
        {"99999999999", "число «99999999999» больше 2147483647"},
        // Group numbers past the game's arrays or the objects that exist: the keypad extends a
        // token's number when the blank behind it is deleted.
        {" glob2"
         "5",
         "номер 25 в «glob25» вне пределов от 1 до 20"},
        {" glob21 ", "номер 21 в «glob21» вне пределов от 1 до 20"},
        {" glob0 ", "номер 0 в «glob0» вне пределов от 1 до 20"},
        {" glob99999999999 ", "номер 99999999999 в «glob99999999999» вне пределов от 1 до 20"},
        {" glob08 ", "число «08» не может начинаться с нуля"},
        {" Х[объект3"
         "5",
         "номер 35 в «Х[объект35» вне пределов от 1 до 3"},
        {"1+ Y[объект4] ", "номер 4 в «Y[объект4]» вне пределов от 1 до 3"},
        {" Х[фон0] ", "номер 0 в «Х[фон0]» вне пределов от 1 до 3"},
        {" Y[фон4] ", "номер 4 в «Y[фон4]» вне пределов от 1 до 3"},
        {" позиция[текст4] ", "номер 4 в «позиция[текст4]» вне пределов от 1 до 3"},
        {" кол[индикатор0] ", "номер 0 в «кол[индикатор0]» вне пределов от 1 до 3"},
    };
    for (const auto &[text, reason] : broken)
        EXPECT_EQ(fault(text), reason) << text;

    // fieldFault trims the field and wraps the reason in a sentence that quotes the expression.
    EXPECT_EQ(ExpressionBuilder::fieldFault(" 5+ ", scope),
              "Ошибка в выражении «5+»: после знака «+» не хватает числа или значения. "
              "Исправьте выражение.");
    // A field of only blanks counts as empty.
    EXPECT_EQ(ExpressionBuilder::fieldFault("  ", scope), "Введите выражение.");
    // Text that does not translate is reported by its skipped pieces.
    EXPECT_EQ(ExpressionBuilder::fieldFault("5x+", scope),
              "Не переводится в код: «x». Исправьте выражение.");
    // With no objects of a kind, or outside an object column's loops, no number is in range.
    const TokenScope general{3, 0, 3, false};
    EXPECT_EQ(ExpressionBuilder::fieldFault(" Х[объект1] ", general),
              "Ошибка в выражении «Х[объект1]»: «Х[объект1]» здесь не годится: ни одного такого "
              "значения нет. Исправьте выражение.");
    EXPECT_EQ(ExpressionBuilder::fieldFault(" позиция[текст1] ", general),
              "Ошибка в выражении «позиция[текст1]»: «позиция[текст1]» здесь не годится: ни "
              "одного такого значения нет. Исправьте выражение.");

    // Only the fields the mode shows count.
    ExpressionBuilder builder(BuilderMode::CompareTwo);
    builder.activateField(2);
    builder.type("1");
    EXPECT_EQ(builder.fault(scope), "Введите выражение.");
    builder.activateField(1);
    builder.type("(1");
    EXPECT_EQ(builder.fault(scope),
              "Ошибка в выражении «(1»: не хватает закрывающей скобки «)». Исправьте выражение.");
    // The value mode shows only field 2, so that field alone decides.
    ExpressionBuilder value(BuilderMode::EnterValue);
    value.activateField(2);
    value.type("1");
    EXPECT_EQ(value.fault(scope), "");
}

TEST(ExpressionBuilder, TokensNameWhatExistsAndTranslate)
{
    // Collects the token texts for a scope and checks that each translates without skipped pieces.
    const auto texts = [](const TokenScope &scope) {
        std::vector<std::string> all;
        for (const BuilderToken &token : builderTokens(scope)) {
            all.push_back(token.text);
            // Every token translates whole.
            EXPECT_TRUE(ExpressionBuilder::perevod(token.text).skipped.empty()) << token.text;
        }
        return all;
    };
    // Two background objects and one active object: 7 fixed tokens, 20 globals, X and Y of one
    // active object and X and Y of two background objects, 33 tokens in all.
    const std::vector<std::string> general = texts({2, 1, 1, false});
    EXPECT_EQ(general.size(), 7u + 20 + 2 * 1 + 2 * 2);
    EXPECT_EQ(general.front(), " минуты ");
    for (const char *token : {" glob20 ", " Х[объект1] ", " Y[фон2] "})
        EXPECT_NE(std::find(general.begin(), general.end(), token), general.end()) << token;
    // Tokens for object 2, background 3 and text 1 lie outside this scope.
    for (const char *token : {" Х[объект2] ", " Х[фон3] ", " позиция[текст1] "})
        EXPECT_EQ(std::find(general.begin(), general.end(), token), general.end()) << token;
    // Text and indicator values need an object column's loops.
    const std::vector<std::string> object = texts({2, 1, 1, true});
    // With the flag set, the text and indicator tokens come last.
    EXPECT_EQ(std::vector(object.end() - 2, object.end()),
              (std::vector<std::string>{" позиция[текст1] ", " кол[индикатор1] "}));
    // Even a default scope ends with glob20, since the globals do not depend on the scope.
    EXPECT_EQ(builderTokens({}).back(), (BuilderToken{"glob", " glob20 "}));
}

TEST(ExpressionBuilder, ConfirmGivesEachModesResults)
{
    struct Case
    {
        BuilderMode mode;
        std::string field1;
        std::string field2;
        int operatorIndex;
        int global;
        std::string text;
        std::string code;
    };
    // Operator index 0 gives "==", 1 gives "!=", 3 gives ">=" and 5 gives "<="; with noOperator
    // the two fields are joined directly, so "5" and "3" give "53".
    const std::vector<Case> cases{
        {BuilderMode::EnterValue, "", "12+(3*4)", 0, 1, "12+(3*4)", "12+(3*4)"},
        {BuilderMode::CompareTwo, "5", "3", 3, 1, "5>=3", "5>=3"},
        {BuilderMode::CompareTwo, "5", "3", ExpressionBuilder::noOperator, 1, "53", "53"},
        {BuilderMode::EnterGlobal, "", "1", 0, 7, "glob[7]=1", "glob[7]=1"},
        {BuilderMode::CompareGlobal, "", "10", 1, 20, "glob[20]!=10", "glob[20]!=10"},
        {BuilderMode::CompareWithValue, "", "5", 0, 1, "==5", "==5"},
        {BuilderMode::CompareWithValue, "", " минуты ", 5, 1, "<= минуты ",
         "<=(endTime_ob/1000/60)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ExpressionBuilder builder(c.mode);
        builder.activateField(1);
        builder.type(c.field1);
        builder.activateField(2);
        builder.type(c.field2);
        builder.setOperator(c.operatorIndex);
        builder.setGlobalNumber(c.global);
        const BuilderResult result = builder.confirm();
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(result.code, c.code);
    }

    // The code of each part is kept apart; the untranslated "x" is reported and the operator is
    // "==" when none was set.
    ExpressionBuilder builder(BuilderMode::CompareTwo);
    builder.activateField(1);
    builder.type("1x");
    builder.activateField(2);
    builder.type("abs (2)");
    const BuilderResult result = builder.confirm();
    EXPECT_EQ(result.field1Code, "1");
    EXPECT_EQ(result.field2Code, "Math.abs(2)");
    EXPECT_EQ(result.operatorCode, "==");
    EXPECT_EQ(result.skipped, std::vector<std::string>{"x"});
}

TEST(ExpressionBuilder, ReadBackGivesTheStateThatMadeTheTexts)
{
    struct Case
    {
        BuilderMode mode;
        std::string field1;
        std::string field2;
        // For example, the CompareGlobal case with operator 5 and global 12 must read back as the
        // same global number.
        int operatorIndex; // -1: whichever the mode keeps
        int global;
    };
    const std::vector<Case> cases{
        {BuilderMode::EnterValue, "", "12+(3*4)", 0, 1},
        {BuilderMode::CompareTwo, "5", "3", 3, 1},
        {BuilderMode::CompareTwo, " Х[объект2] ", "3-1", 4, 1},
        {BuilderMode::CompareTwo, "7", "=3", 2, 1},
        {BuilderMode::EnterGlobal, "", "glob2+1", 0, 7},
        {BuilderMode::CompareGlobal, "", "10", 1, 20},
        {BuilderMode::CompareGlobal, "", "10", 5, 12},
        {BuilderMode::CompareWithValue, "", " минуты ", 5, 1},
    };
    for (const Case &c : cases) {
        ExpressionBuilder made(c.mode);
        made.activateField(1);
        made.type(c.field1);
        made.activateField(2);
        made.type(c.field2);
        made.setOperator(c.operatorIndex);
        made.setGlobalNumber(c.global);
        const BuilderResult result = made.confirm();
        SCOPED_TRACE(result.text);
        const std::optional<ExpressionBuilder> read =
            ExpressionBuilder::readBack(c.mode, result.text, result.code);
        ASSERT_TRUE(read);
        // The state that was read must confirm to the very same result and keep the same global
        // number.
        EXPECT_EQ(read->confirm(), result);
        EXPECT_EQ(read->globalNumber(), made.globalNumber());
    }
    // Texts that no state of the builder gives.
    EXPECT_FALSE(ExpressionBuilder::readBack(BuilderMode::EnterGlobal, "glob[21]=1", "glob[21]=1"));
    // Code "3" is not the translation of "1+2", so nothing matches.
    EXPECT_FALSE(ExpressionBuilder::readBack(BuilderMode::EnterValue, "1+2", "3"));
    EXPECT_FALSE(ExpressionBuilder::readBack(BuilderMode::CompareGlobal, "x==1", "x==1"));
}

TEST(ExpressionBuilder, KeysEditTheActiveFieldOnly)
{
    ExpressionBuilder builder(BuilderMode::CompareTwo);
    // No field is active yet, so typing, deleting and clearing leave both fields empty.
    builder.type("1");
    builder.deleteLast();
    builder.clearField();
    EXPECT_EQ(builder.field(1), "");
    EXPECT_EQ(builder.field(2), "");

    builder.activateField(2);
    builder.type("9");
    // Field 2 is now "9 минуты "; each deleteLast removes one character, the blank and then "ы",
    // giving "9 минут".
    builder.type(" минуты ");
    builder.deleteLast();
    builder.deleteLast();
    EXPECT_EQ(builder.field(2), "9 минут");
    builder.clearField();
    // Deleting from an empty field leaves it empty, and field 1 was never touched.
    builder.deleteLast();
    EXPECT_EQ(builder.field(2), "");
    EXPECT_EQ(builder.field(1), "");

    // A global number above the maximum is clamped to it.
    builder.setGlobalNumber(25);
    EXPECT_EQ(builder.globalNumber(), ExpressionBuilder::maxGlobalNumber);
    // Operator indexes run up to 5; 6 throws.
    EXPECT_THROW(builder.setOperator(6), Error);
}

// ---- the drawing-primitive builder -----------------------------------------------------------

TEST(Primitive, EveryKindWritesItsCall)
{
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Рисование дуги", "drawArc(1,2,3,4,5,6)"},
        {"Рисование з. дуги", "fillArc(1,2,3,4,5,6)"},
        {"Рисование линии", "drawLine(1,2,3,4)"},
        {"Рисование прямоугольника", "drawRect(1,2,3,4)"},
        {"Рисование з. прямоугольника", "fillRect(1,2,3,4)"},
        {"Рисование скр. прямоугольника", "drawRoundRect(1,2,3,4,5,6)"},
        {"Рисование з. скр. прямоугольника", "fillRoundRect(1,2,3,4,5,6)"},
        {"Рисование з. треугольника", "fillTriangle(1,2,3,4,5,6)"},
    };
    // Eight shape kinds plus the text kind.
    ASSERT_EQ(primitiveKinds().size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        Primitive primitive;
        primitive.kind = primitiveKinds()[i].kind;
        primitive.shapeColour = 0x123456; // blue 0x12, green 0x34, red 0x56
        primitive.parameters = {1, 2, 3, 4, 5, 6};
        EXPECT_EQ(buildPrimitive(primitive),
                  (EventItem{expected[i].first,
                             "graphics.setColor(0x563412); graphics." + expected[i].second + ";"}));
    }

    Primitive line;
    line.kind = PrimitiveKind::DrawLine;
    // A line takes only the first four parameters; the last two are ignored.
    line.parameters = {0, 0, 5, 7, 9, 9};
    EXPECT_EQ(buildPrimitive(line).code,
              "graphics.setColor(0x000000); graphics.drawLine(0,0,5,7);");
    // A default primitive has no display text and only the colour call.
    EXPECT_EQ(buildPrimitive(Primitive{}), (EventItem{"", "graphics.setColor(0x000000); "}));
}

TEST(Primitive, TextCarriesItsListsAndAnEscapedString)
{
    Primitive text;
    text.kind = PrimitiveKind::DrawString;
    text.text = "say \"hi\" \\ ok";
    text.x = 5;
    text.y = -6;
    // The text kind is drawn in its text colour; the shape colour is not used.
    text.shapeColour = 0xFFFFFF;
    text.textColour = 0x00FF00;
    EXPECT_EQ(
        buildPrimitive(text),
        (EventItem{"Рисование текста",
                   "graphics.setColor(0x00FF00); graphics.setFont(Font.getFont(Font.гарнитура,"
                   "Font.стиль,Font.размер));graphics.drawString(\"say \\\"hi\\\" \\\\ ok\",5,"
                   "-6,graphics.вертикаль|graphics.горизонталь);"}));
    // The list texts go to the anchors and the font: horizontal anchor, vertical anchor, face,
    // style and size, as the code shows.
    text.listTexts = {"RIGHT", "BASELINE", "FACE_MONOSPACE", "STYLE_BOLD", "SIZE_LARGE"};
    EXPECT_EQ(buildPrimitive(text).code,
              "graphics.setColor(0x00FF00); graphics.setFont(Font.getFont(Font.FACE_MONOSPACE,"
              "Font.STYLE_BOLD,Font.SIZE_LARGE));graphics.drawString(\"say \\\"hi\\\" \\\\ ok\",5,"
              "-6,graphics.BASELINE|graphics.RIGHT);");
}

// A line of text shows a value after its escaped text; the display text names both, and the
// item is read back exactly as it was made, and only then.
TEST(Primitive, TextShowsAValueAndIsReadBack)
{
    Primitive counter;
    counter.kind = PrimitiveKind::DrawString;
    // The text ends with a quote, which the display keeps and the code escapes.
    counter.text = "Монеты: \"";
    counter.value = "glob1";
    counter.x = 5;
    counter.y = -6;
    // 0xFF8000 is written as 0x0080FF by the same byte reversal.
    counter.textColour = 0xFF8000;
    counter.listTexts = {"RIGHT", "BASELINE", "FACE_MONOSPACE", "STYLE_BOLD", "SIZE_LARGE"};
    const EventItem made = buildPrimitive(counter);
    EXPECT_EQ(made, (EventItem{"Рисование текста «Монеты: \"» + glob1",
                               "graphics.setColor(0x0080FF); graphics.setFont(Font.getFont("
                               "Font.FACE_MONOSPACE,Font.STYLE_BOLD,Font.SIZE_LARGE));"
                               "graphics.drawString(\"Монеты: \\\"\"+glob[1],5,-6,"
                               "graphics.BASELINE|graphics.RIGHT);"}));
    // Each offered value and its Java, checked by translation, by its place in the drawString
    // call, and by reading back.
    const std::map<std::string, std::string> values = {
        {"glob20", "glob[20]"},
        {"уровень", "level"},
        {"секунды", "(endTime_ob/1000)"},
        {"Х[объект3]", "act[3-1][kr3].getX()"},
        {"Y[объект12]", "act[12-1][kr12].getY()"},
        {"свойство5[объект2]", "act_sv5[2-1][kr2]"},
    };
    for (const auto &[text, java] : values) {
        SCOPED_TRACE(text);
        EXPECT_EQ(primitiveValueJava(text), java);
        Primitive shown = counter;
        shown.value = text;
        const EventItem item = buildPrimitive(shown);
        // The value follows the closing quote of the text with "+", just before the coordinates.
        EXPECT_NE(item.code.find("\"+" + java + ",5,-6,"), std::string::npos) << item.code;
        const std::optional<Primitive> read = readPrimitive(item);
        ASSERT_TRUE(read);
        EXPECT_EQ(buildPrimitive(*read), item);
    }
    // Values refused: globals out of range, expressions, property 6, an unclosed bracket, a
    // leading zero, a Latin X, rand and the empty string.
    for (const char *text : {"glob0", "glob21", "glob1+1", "свойство6[объект1]", "Х[объект3",
                             "Х[объект03]", "X[объект3]", "rand", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(primitiveValueJava(text));
    }
    // Every value the dialog offers is one, the last object's included.
    const std::vector<PrimitiveValue> offered = primitiveValues(2);
    // Twenty globals, two more values, and seven per active object; with two objects, 36.
    EXPECT_EQ(offered.size(), 20u + 2 + 2 * 7);
    EXPECT_EQ(offered.back(), (PrimitiveValue{"свойство5[объект2]", "act_sv5[2-1][kr2]"}));
    for (const PrimitiveValue &value : offered)
        EXPECT_EQ(primitiveValueJava(value.text), value.java);

    // Code that is not what the display text says is not read as a line of text.
    const auto tampered = [&](const std::string &from, const std::string &to) {
        EventItem item = made;
        item.code.replace(item.code.find(from), from.size(), to);
        return item;
    };
    // Any change to the value, a call added to it, a statement after the call or a broken font
    // argument makes the item unreadable.
    EXPECT_FALSE(readPrimitive(tampered("glob[1]", "glob[2]")));
    EXPECT_FALSE(readPrimitive(tampered("glob[1]", "glob[1]+evil()")));
    EXPECT_FALSE(readPrimitive(tampered("RIGHT);", "RIGHT);evil();")));
    EXPECT_FALSE(readPrimitive(tampered("FACE_MONOSPACE", "FACE_MONOSPACE)+evil(")));
    // A default primitive does not read back as a line of text.
    EXPECT_FALSE(readPrimitive(buildPrimitive(Primitive{})));
    counter.value = "glob21";
    // An out-of-range value throws when building instead of writing code.
    EXPECT_THROW(buildPrimitive(counter), Error);
}

// An indicator is read back exactly as it was made, and only then.
TEST(Primitive, IndicatorIsReadBack)
{
    Indicator bar;
    bar.frameColour = 0x123456;
    // Frame and back colours are written byte-reversed; 0x00FF00 reads the same both ways.
    bar.backColour = 0xABCDEF;
    bar.mainColour = 0x00FF00;
    bar.length = 100;
    bar.height = 12;
    bar.x = -4;
    bar.y = 300;
    bar.value = "секунды";
    bar.maximum = 60;
    const EventItem made = buildIndicator(bar);
    // The value seconds becomes (endTime_ob/1000) in the call's last but one argument.
    EXPECT_EQ(made, (EventItem{"индикатор секунды из 60",
                               "{indicator(graphics,-4,300,100,12,0x563412,0xEFCDAB,0x00FF00,"
                               "(endTime_ob/1000),60);}"}));
    const std::optional<Indicator> read = readIndicator(made);
    ASSERT_TRUE(read);
    EXPECT_EQ(buildIndicator(*read), made);
    const auto tampered = [&](const std::string &from, const std::string &to) {
        EventItem item = made;
        item.code.replace(item.code.find(from), from.size(), to);
        return readIndicator(item);
    };
    // A different maximum, a call in a coordinate, lower-case hex, an added statement, or a
    // display text that disagrees with the code each prevent reading.
    EXPECT_FALSE(tampered("60);}", "61);}"));
    EXPECT_FALSE(tampered("-4,", "-4+evil(),"));
    EXPECT_FALSE(tampered("0x00FF00", "0x00ff00"));
    EXPECT_FALSE(tampered(",60);}", ",60);evil();}"));
    EXPECT_FALSE(readIndicator({"индикатор glob1 из 3", made.code}));
    // rand is not an indicator value, so building throws.
    bar.value = "rand";
    EXPECT_THROW(buildIndicator(bar), Error);
}

// A line of text or an indicator that shows an active object's value names the object, and
// follows it when objects move or go.
TEST(EventReferences, TextValuesFollowTheirObject)
{
    Primitive shown;
    shown.kind = PrimitiveKind::DrawString;
    // The text only looks like a token; only the value is a reference.
    shown.text = "Х[объект2]";
    shown.value = "свойство4[объект2]";
    shown.listTexts = {"LEFT", "TOP", "FACE_SYSTEM", "STYLE_PLAIN", "SIZE_SMALL"};
    const EventItem item = buildPrimitive(shown);
    EXPECT_EQ(itemReferences(item, ItemKind::Action),
              (std::vector<ItemReference>{{ReferenceKind::Active, 2}}));
    const auto renumbered = [&](const Renumbering &renumbering, const std::string &value) {
        Primitive expected = shown;
        expected.value = value;
        EXPECT_EQ(renumberedItem(item, ItemKind::Action, renumbering), buildPrimitive(expected));
    };
    // Swapping 1 and 2, or removing 1, turns object 2 into object 1; removing 2 turns it into 0;
    // removing 3 or swapping background objects leaves it.
    renumbered(Renumbering::swap(ReferenceKind::Active, 1), "свойство4[объект1]");
    renumbered(Renumbering::removal(ReferenceKind::Active, 1), "свойство4[объект1]");
    renumbered(Renumbering::removal(ReferenceKind::Active, 2), "свойство4[объект0]");
    renumbered(Renumbering::removal(ReferenceKind::Active, 3), "свойство4[объект2]");
    renumbered(Renumbering::swap(ReferenceKind::Fon, 1), "свойство4[объект2]");
    Indicator bar;
    bar.value = "Y[объект3]";
    // The indicator in its else form still names object 3.
    const EventItem barItem = {"иначе " + buildIndicator(bar).text,
                               "}else{" + buildIndicator(bar).code};
    EXPECT_EQ(itemReferences(barItem, ItemKind::Action),
              (std::vector<ItemReference>{{ReferenceKind::Active, 3}}));
    bar.value = "Y[объект2]";
    // Removing object 1 moves object 3 down to 2, prefix kept.
    EXPECT_EQ(
        renumberedItem(barItem, ItemKind::Action, Renumbering::removal(ReferenceKind::Active, 1)),
        (EventItem{"иначе " + buildIndicator(bar).text, "}else{" + buildIndicator(bar).code}));
    auto project = std::make_unique<Project>();
    project->activeCount = 1;
    // One active object, so the text's object 2 is missing; with two it is not.
    EXPECT_TRUE(namesMissing(item, ItemKind::Action, *project));
    project->activeCount = 2;
    EXPECT_FALSE(namesMissing(item, ItemKind::Action, *project));
}

// ---- the other dialogs -----------------------------------------------------------------------

TEST(Dialogs, KeysHaveTheirNames)
{
    // Returns the display and code names of the key with that caption, or a pair of empty strings
    // if none has it.
    const auto find = [](const char *caption) {
        for (const PhoneKey &key : phoneKeys()) {
            if (std::string(key.caption) == caption)
                return std::pair<std::string, std::string>(key.displayName, key.codeName);
        }
        return std::pair<std::string, std::string>();
    };
    EXPECT_EQ(find("#"), std::make_pair(std::string("#"), std::string("r")));
    EXPECT_EQ(find("*"), std::make_pair(std::string("*"), std::string("zv")));
    EXPECT_EQ(find("E"), std::make_pair(std::string("venter"), std::string("fire")));
    EXPECT_EQ(find("7"), std::make_pair(std::string("7"), std::string("7")));

    std::set<std::string> codes;
    std::set<std::pair<int, int>> places;
    for (const PhoneKey &key : phoneKeys()) {
        codes.insert(key.codeName);
        places.insert({key.row, key.column});
    }
    // Nineteen keys, each with its own code name and its own grid cell.
    EXPECT_EQ(phoneKeys().size(), 19u);
    EXPECT_EQ(codes.size(), 19u);
    EXPECT_EQ(places.size(), 19u);
    EXPECT_EQ(codes,
              (std::set<std::string>{"ls", "rs", "up", "left", "right", "down", "fire", "0", "1",
                                     "2", "3", "4", "5", "6", "7", "8", "9", "zv", "r"}));
}

TEST(Dialogs, ConditionObjectNumberKeepsTheLastConfirmedNumber)
{
    // Cancelling, given as nullopt, returns the last confirmed number, or nullopt before any; 0 is
    // kept as a confirmed number.
    ConditionObjectNumber number;
    EXPECT_EQ(number.close(std::nullopt), std::nullopt);
    EXPECT_EQ(number.close(3), 3);
    EXPECT_EQ(number.close(std::nullopt), 3);
    EXPECT_EQ(number.close(0), 0);
    EXPECT_EQ(number.close(std::nullopt), 0);
}

TEST(Dialogs, TimerSettingGivesTextAndMilliseconds)
{
    // 1 minute, 2 seconds and 50 hundredths give 60000 + 2000 + 500 = 62500 ms; a comma is taken
    // as a decimal point, so half a minute is 30000 and 0.05 hundredths adds nothing. The text
    // joins the fields as typed with '/'.
    EXPECT_EQ(timerSetting("1", "2", "50"), (TimerSetting{"1/2/50", 62500}));
    EXPECT_EQ(timerSetting(" 0,5 ", "0", "0.05"), (TimerSetting{" 0,5 /0/0.05", 30000}));
    // An empty seconds field throws.
    EXPECT_THROW(timerSetting("1", "", "0"), Error);
}

TEST(Dialogs, SoundFileNameTypeAndCopy)
{
    // The folder is dropped and the type comes from the extension; the match is case-sensitive, so
    // ".WAV" and ".ogg" get no type.
    EXPECT_EQ(soundFile("/music/theme.wav"), (SoundFile{"theme.wav", "audio/x-wav"}));
    EXPECT_EQ(soundFile("theme.WAV"), (SoundFile{"theme.WAV", ""}));
    EXPECT_EQ(soundFile("a.mid").contentType, "audio/midi");
    EXPECT_EQ(soundFile("a.mp3").contentType, "audio/mpeg");
    EXPECT_EQ(soundFile("a.ogg").contentType, "");

    test::TemporaryFolder folder;
    std::filesystem::create_directory(folder / "project");
    test::writeFile(folder / "theme.wav", "new");
    // The file is copied into the project's res folder.
    copySoundFile(folder / "theme.wav", folder / "project");
    EXPECT_EQ(test::readFile(folder / "project" / "res" / "theme.wav"), "new");

    test::writeFile(folder / "theme.wav", "newer");
    // A file already in res is not overwritten, so the newer content does not arrive.
    copySoundFile(folder / "theme.wav", folder / "project");
    EXPECT_EQ(test::readFile(folder / "project" / "res" / "theme.wav"), "new");
    // A missing source throws.
    EXPECT_THROW(copySoundFile(folder / "missing.wav", folder / "project"), Error);

    // Saved into another folder, the project takes its sounds along and keeps what is there.
    test::writeFile(folder / "project" / "res" / "hit.mid", "hit");
    test::writeFile(folder / "project" / "res" / "notes.txt", "no sound");
    std::filesystem::create_directories(folder / "copy" / "res");
    test::writeFile(folder / "copy" / "res" / "theme.wav", "other");
    // Sound files are copied to the other project's res, files already there are kept, and other
    // files are left behind.
    carrySounds(folder / "project", folder / "copy");
    EXPECT_EQ(test::readFile(folder / "copy" / "res" / "hit.mid"), "hit");
    EXPECT_EQ(test::readFile(folder / "copy" / "res" / "theme.wav"), "other");
    EXPECT_FALSE(std::filesystem::exists(folder / "copy" / "res" / "notes.txt"));
    // Carrying into the same folder, or from a folder that does not exist, must not throw.
    carrySounds(folder / "project", folder / "project");
    carrySounds(folder / "none", folder / "copy");
}

TEST(Dialogs, NumbersCountObjectsOrTrajectories)
{
    auto project = std::make_unique<Project>();
    project->fonCount = 4;
    project->activeCount = 6;
    std::map<std::string, int> highest;
    // The highest number offered for each numbered thing: the count of background or active
    // objects, or 10 for trajectories.
    for (const CatalogueEntry &entry : catalogue()) {
        if (entry.dialog == ValueDialog::ConditionObjectNumber ||
            entry.dialog == ValueDialog::ActionObjectNumber ||
            entry.dialog == ValueDialog::Detection)
            highest[entry.path.back()] = highestNumber(numberedThing(entry), *project);
    }
    EXPECT_EQ(highest, (std::map<std::string, int>{{"обнаружение объекта", 6},
                                                   {"объект", 6},
                                                   {"с фоновым объектом", 4},
                                                   {"с активным объектом", 6},
                                                   {"слева", 6},
                                                   {"справа", 6},
                                                   {"сверху", 6},
                                                   {"снизу", 6},
                                                   {"преследование", 6},
                                                   {"атака", 6},
                                                   {"перемещение по траектории", 10}}));
}

} // namespace
} // namespace zor
