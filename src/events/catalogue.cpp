/*
 * Builds, once, the fixed catalogue of condition and action menu entries, and turns an entry's
 * templates into item texts. addConditions and then addActions feed one CatalogueWriter, which
 * stamps each entry with the menu named by its last startMenu call, so each menu's entries must
 * follow their startMenu. The catalogue therefore lists condition menus before action menus,
 * matching the enum order that itemKind compares. templatePieces splits a template into literal
 * runs and "$NAME" values, and fillTemplate puts ItemValues in their place, escaping values that
 * fall inside Java string literals. catalogueListing prints every entry with given values, one
 * line per drawing-primitive kind.
 */
#include "catalogue.h"

#include "base/javatext.h"

#include "base/error.h"
#include "base/messages.h"

#include <algorithm>
#include <array>

namespace zor {
namespace {

// Longer names first, so that "$MIN" is not read as "$M" followed by "IN".
constexpr std::array<std::string_view, 13> valueNames{"MIN", "MAX", "K1", "K2", "N", "S", "L",
                                                      "M",   "P",   "D",  "J",  "F", "T"};

// Gives a value's text, with numbers in decimal. P is m minus 1, so m 2 gives "1". Any name not
// tested above falls through to T; the names come from valueNames through templatePieces.
std::string valueText(std::string_view name, const ItemValues &v)
{
    if (name == "N")
        return std::to_string(v.n);
    if (name == "S")
        return v.s;
    if (name == "L")
        return std::to_string(v.l);
    if (name == "M")
        return std::to_string(v.m);
    if (name == "P")
        return std::to_string(v.m - 1);
    if (name == "D")
        return v.d;
    if (name == "J")
        return v.j;
    if (name == "K1")
        return v.k1;
    if (name == "K2")
        return v.k2;
    if (name == "MIN")
        return std::to_string(v.min);
    if (name == "MAX")
        return std::to_string(v.max);
    if (name == "F")
        return v.f;
    return v.t;
}

// In a Java template, a value that stands between double quotes is escaped for the literal.
std::string fillTemplate(std::string_view text, const ItemValues &values, bool java)
{
    // inString tracks whether the text so far has an odd number of double quotes. In the sound
    // action's code, the literal before $F ends in `("/`, which is one quote, so F is escaped. The
    // literal `"),"` between $F and $T holds two quotes, so T is escaped too. The `");` after $T
    // holds one quote and closes the string.
    std::string filled;
    bool inString = false;
    for (const TemplatePiece &piece : templatePieces(text)) {
        if (piece.value.empty()) {
            filled += piece.literal;
            if (std::count(piece.literal.begin(), piece.literal.end(), '"') % 2 == 1)
                inString = !inString;
        } else {
            const std::string value = valueText(piece.value, values);
            // Only code templates are escaped; display texts take values as they are.
            filled += java && inString ? escapeJavaString(value) : value;
        }
    }
    return filled;
}

// Appends the entries of one menu after another.
class CatalogueWriter
{
public:
    // Every entry added after this call belongs to `menu` until the next startMenu.
    void startMenu(CatalogueMenu menu) { m_menu = menu; }

    // An entry with no dialog, whose texts use only values the caller already has (N, S, L and the
    // like).
    void add(std::vector<std::string> path, std::string text, std::string code,
             EntryState state = EntryState::Shown)
    {
        m_entries.push_back({m_menu, std::move(path), state, ValueDialog::None,
                             BuilderMode::EnterValue, std::move(text), std::move(code)});
    }
    // An entry whose D and J come from the expression builder in `mode`.
    void withBuilder(std::vector<std::string> path, BuilderMode mode, std::string text,
                     std::string code)
    {
        m_entries.push_back({m_menu, std::move(path), EntryState::Shown,
                             ValueDialog::ExpressionBuilder, mode, std::move(text),
                             std::move(code)});
    }
    // Text and code may stay empty, as for the drawing primitive, whose texts come from
    // buildPrimitive rather than from templates.
    void withDialog(std::vector<std::string> path, ValueDialog dialog, std::string text = {},
                    std::string code = {})
    {
        m_entries.push_back({m_menu, std::move(path), EntryState::Shown, dialog,
                             BuilderMode::EnterValue, std::move(text), std::move(code)});
    }
    // An entry with no dialog and empty templates, which doesNothing reports.
    void inert(std::vector<std::string> path, EntryState state = EntryState::Shown)
    {
        add(std::move(path), {}, {}, state);
    }

    // Moves the list out, so makeCatalogue calls this only after both add functions.
    std::vector<CatalogueEntry> entries() { return std::move(m_entries); }

private:
    CatalogueMenu m_menu = CatalogueMenu::GeneralConditions1;
    std::vector<CatalogueEntry> m_entries;
};

// Number of timers; the finish conditions and the start actions loop over 1 to this.
constexpr int timers = 10;
// Number of numbered properties for background and active objects, each getting one compare entry.
constexpr int properties = 5;

// An instance of active object N, of the object M a dialog names, of background object N.
const std::string activeN = "act[$N-1][kr$N]";
const std::string activeM = "act[$M-1][kr$M]";
const std::string fonN = "fon[$N-1][krf$N]";
// True unless object N's instance has mode 5, the number that the "смерть" mode entries compare
// with and set.
const std::string aliveN = "(act_upr[$N-1][kr$N]!=5)";

// Object N within MAX of object M on both axes, farther than MIN on one of them, not dead.
std::string detectionCode()
{
    // For MIN 10 and MAX 50, dx 30 and dy 5 pass: both are within 50, and dx is beyond 10. dx 5
    // and dy -8 fail, because neither is beyond 10.
    const std::string dx = activeN + ".getX()-" + activeM + ".getX()";
    const std::string dy = activeN + ".getY()-" + activeM + ".getY()";
    return "((" + dx + "<$MAX)&(" + dx + ">-$MAX)&(" + dy + "<$MAX)&(" + dy + ">-$MAX)&((" + dx +
           ">$MIN)|(" + dx + "<-$MIN)|(" + dy + ">$MIN)|(" + dy + "<-$MIN)))&" + aliveN;
}

// Object N lies on one side of the centre of object M (`comparison` along `axis`), more
// along that axis than along the other, and is not dead.
std::string relativePositionCode(char axis, char comparison)
{
    // The centre coordinate of object M on axis `a`: its X or Y plus half its width or height.
    const auto centre = [](char a) {
        return activeM + ".get" + a + "()+" + activeM +
               (a == 'X' ? ".getWidth()/2" : ".getHeight()/2");
    };
    const char other = axis == 'X' ? 'Y' : 'X';
    const std::string along = activeN + ".get" + axis + "()";
    const std::string across = activeN + ".get" + other + "()";
    // For axis X and '<', a centre of 100,100 and N at 40,90 gives 40<100, and |40-100| = 60
    // exceeds |90-100| = 10, so N counts as lying on the left. N at 90,20 passes 90<100, but 10 is
    // less than 80, so it does not.
    return "(" + along + comparison + centre(axis) + ")&(Math.abs(" + along + "-(" + centre(axis) +
           "))>Math.abs(" + across + "-(" + centre(other) + ")))&" + aliveN;
}

void addConditions(CatalogueWriter &w)
{
    w.startMenu(CatalogueMenu::GeneralConditions1);
    // Condition with no values; the code holds only the constant test on obtime.
    w.add({"Всегда"}, "Всегда", "(obtime>0)");
    // Both general compare entries take their whole display and code from the builder; the code is
    // wrapped in parentheses.
    w.withBuilder({"Сравнение двух значений"}, BuilderMode::CompareTwo, "$D", "($J)");
    w.withBuilder({"Сравнение глобального значения"}, BuilderMode::CompareGlobal, "$D", "($J)");

    w.startMenu(CatalogueMenu::GeneralConditions2);
    // A disabled separator entry with no texts.
    w.inert({"---------"}, EntryState::Disabled);

    w.startMenu(CatalogueMenu::GeneralConditions3);
    w.add({"Начало уровня"}, "Начало уровня", "((obtime>=0)&(obtime<10))");

    w.startMenu(CatalogueMenu::GeneralConditions4);
    // K1 goes to the display and K2 into the Java name. With the sample K2 "up", the code becomes
    // "(key_up_1==true)", and hold and release use the suffixes _3 and _2.
    w.withDialog({"Нажатие на клавишу..."}, ValueDialog::KeyDialog, "нажатие клавиши $K1",
                 "(key_$K2_1==true)");
    w.add({"Нажатие на любую клавишу"}, "Любая клавиша", "(anykey==true)", EntryState::Hidden);
    w.withDialog({"Удержание клавиши..."}, ValueDialog::KeyDialog, "удержание клавиши $K1",
                 "(key_$K2_3==true)");
    w.withDialog({"Отпускание клавиши..."}, ValueDialog::KeyDialog, "отпускание клавиши $K1",
                 "(key_$K2_2==true)");

    w.startMenu(CatalogueMenu::GeneralConditions5);
    for (int n = 1; n <= timers; ++n) {
        const std::string caption = "Финиш " + std::to_string(n) + " таймера";
        // One condition per timer; the timer number is written directly, not taken from a value.
        w.add({caption}, caption, "(timer_regim[" + std::to_string(n) + "]==3)");
    }

    const BuilderMode compare = BuilderMode::CompareWithValue;
    w.startMenu(CatalogueMenu::FonConditions);
    w.withBuilder({"Координаты", "X"}, compare, "Х-координата фона \"$S\" $D",
                  "(" + fonN + ".getX()$J)");
    w.withBuilder({"Координаты", "Y"}, compare, "Y-координата фона$N $D",
                  "(" + fonN + ".getY()$J)");
    for (int k = 1; k <= properties; ++k) {
        const std::string number = std::to_string(k);
        // One compare entry per property, its Java array chosen by the property number, e.g.
        // fon_sv3 for property 3.
        w.withBuilder({"Свойства", "свойство" + number}, compare,
                      "Свойство" + number + " фон[$N] $D", "(fon_sv" + number + "[$N-1][krf$N]$J)");
    }
    // Hidden entries with no texts; they are kept in the catalogue so that catalogueEntry can
    // still find their paths.
    w.inert({"Преграда", "Является преградой"}, EntryState::Hidden);
    w.inert({"Преграда", "Не является преградой"}, EntryState::Hidden);
    w.inert({"Видимость", "Видимый"}, EntryState::Hidden);
    w.inert({"Видимость", "Невидимый"}, EntryState::Hidden);

    w.startMenu(CatalogueMenu::ActiveConditions);
    // The Detection dialog supplies MIN, MAX and M, and the code also uses N.
    w.withDialog({"обнаружение объекта"}, ValueDialog::Detection, "обнаружение от $MIN до $MAX",
                 detectionCode());
    // Here M indexes fonPole, so it names a background object even though N names an active one.
    w.withDialog({"столкновение", "с фоновым объектом"}, ValueDialog::ConditionObjectNumber,
                 "столкновение акт[$N] с фон[$M]",
                 "(" + activeN + ".collidesWith(fonPole[$M-1],false))");
    w.withDialog({"столкновение", "с активным объектом"}, ValueDialog::ConditionObjectNumber,
                 "столкновение акт[$N] с акт[$M]",
                 "(" + activeN + ".collidesWith(" + activeM + ",false))");
    // The mode numbers compared here, 1, 2, 3, 5 and 7, are the ones the mode actions below
    // assign.
    const std::string mode = "(act_upr[$N-1][kr$N]==";
    w.add({"режим", "спокойствие"}, "спокойствие акт[$N]", mode + "1)");
    w.add({"режим", "перемещение"}, "перемещение акт[$N]", mode + "2)");
    w.add({"режим", "атака"}, "атака объекта акт[$N]", mode + "3)");
    w.add({"режим", "смерть"}, "смерть объекта акт[$N]", mode + "5)");
    w.add({"режим", "управление игроком"}, "управление акт[$N]", mode + "7)");
    w.withBuilder({"координаты", "сравнение Х-координаты объекта со значением"}, compare,
                  "Х-координата акт[$N] $D", "(" + activeN + ".getX()$J)");
    w.withBuilder({"координаты", "сравнение Y-координаты объекта со значением"}, compare,
                  "Y-координата акт[$N] $D", "(" + activeN + ".getY()$J)");
    // The user counts frames from 1, the game from 0.
    w.withBuilder({"анимация", "сравнение текущего кадра со значением..."}, compare,
                  "номер кадра акт[$N] $D", "(" + activeN + ".getFrame()$J-1)");
    w.add({"видимость", "если объект видимый"}, "акт[$N] видимый",
          "(" + activeN + ".isVisible()==true)");
    w.add({"видимость", "если объект невидимый"}, "акт[$N] невидимый",
          "(" + activeN + ".isVisible()==false)");
    // Yields four position entries, one per side, each built by relativePositionCode.
    const struct
    {
        const char *caption;
        char axis;
        char comparison;
    } sides[] = {
        {"слева", 'X', '<'}, {"справа", 'X', '>'}, {"сверху", 'Y', '<'}, {"снизу", 'Y', '>'}};
    for (const auto &side : sides) {
        w.withDialog({"расположение объекта", side.caption}, ValueDialog::ConditionObjectNumber,
                     "расположение $N " + std::string(side.caption) + " от $M",
                     relativePositionCode(side.axis, side.comparison));
    }
    w.withBuilder({"направление"}, compare, "направление акт[$N] $D", "(act_napr[$N-1][kr$N]$J)");
    for (int k = 1; k <= properties; ++k) {
        const std::string number = std::to_string(k);
        w.withBuilder({"свойства объекта", "свойство" + number}, compare,
                      "Свойство" + number + " акт[$N] $D", "(act_sv" + number + "[$N-1][kr$N]$J)");
    }
}

void addActions(CatalogueWriter &w)
{
    const BuilderMode value = BuilderMode::EnterValue;
    w.startMenu(CatalogueMenu::SpecialActions);
    // The code opens a loop over layer_kol layers; each edge template closes it with its trailing
    // "}".
    const std::string everyLayer = "for(int count=0;count<layer_kol;count++){";
    w.withBuilder({"установка края экрана", "верхняя сторона"}, value, "верхний край экрана = $D",
                  everyLayer + "manager_Y[count]=$J;}");
    w.withBuilder({"установка края экрана", "левая сторона"}, value, "левый край экрана = $D",
                  everyLayer + "manager_X[count]=$J;}");
    // The builder's texts already hold the assignment.
    w.withBuilder({"установка глобального значения"}, BuilderMode::EnterGlobal, "$D", "$J;");
    // Shown but with empty templates, so it produces an item with no texts.
    w.inert({"графические примитивы", "установка точки отсчета"});
    // The drawing-primitive entry has no templates; itemTexts and catalogueListing take its texts
    // from buildPrimitive.
    w.withDialog({"графические примитивы", "рисование примитива"}, ValueDialog::DrawingPrimitive);

    w.startMenu(CatalogueMenu::SoundActions);
    // $F and $T stand inside Java string literals, so fillTemplate escapes them.
    w.withDialog({"Воспроизвести файл"}, ValueDialog::SoundFile, "воспроизвести $F",
                 "try{player=Manager.createPlayer(getClass().getResourceAsStream(\"/$F\"),\"$T\");"
                 "player.realize();player.prefetch();player.start();}catch (Exception e){}");

    // The first argument is the level open in the editor when the action was made.
    w.startMenu(CatalogueMenu::LevelActions);
    // With the sample L 1, the code is "{midlet.changeEtap(1,1+1);}".
    w.add({"следующий уровень"}, "уровень+1", "{midlet.changeEtap($L,$L+1);}");
    w.add({"предыдущий уровень"}, "уровень-1", "{midlet.changeEtap($L,$L-1);}");
    w.withBuilder({"переход на уровень"}, value, "уровень = $D", "{midlet.changeEtap($L,$J);}");
    w.inert({"перезапуск текущего уровня"}, EntryState::Disabled);
    w.inert({"перезапуск игры"}, EntryState::Disabled);
    w.inert({"конец игры"}, EntryState::Disabled);

    w.startMenu(CatalogueMenu::TimerActions);
    // Ten shown timer-start actions, all with empty templates.
    for (int n = 1; n <= timers; ++n)
        w.inert({"Запуск " + std::to_string(n) + " таймера"});

    w.startMenu(CatalogueMenu::FonActions);
    w.withBuilder({"Координаты", "Х"}, value, "Х=$D",
                  "{" + fonN + ".setPosition($J," + fonN + ".getY());}");
    w.withBuilder({"Координаты", "Y"}, value, "Y=$D",
                  "{" + fonN + ".setPosition(" + fonN + ".getX(),$J);}");
    w.inert({"Препятствие", "Является"}, EntryState::Disabled);
    w.inert({"Препятствие", "Не является"}, EntryState::Disabled);
    w.add({"Видимость", "Видимый"}, "Видимый", "{" + fonN + ".setVisible(true);}");
    w.add({"Видимость", "Невидимый"}, "Невидимый", "{" + fonN + ".setVisible(false);}");

    w.startMenu(CatalogueMenu::ActiveActions);
    w.withBuilder({"позиция", "задать Х"}, value, "Х=$D",
                  "{" + activeN + ".setPosition($J," + activeN + ".getY());}");
    w.withBuilder({"позиция", "задать Y"}, value, "Y=$D",
                  "{" + activeN + ".setPosition(" + activeN + ".getX(),$J);}");
    // Shared caption prefix; framePath appends one last caption, giving four-level paths.
    const std::vector<std::string> frame = {"анимация", "изменить", "номер кадра"};
    const auto framePath = [&frame](const char *last) {
        std::vector<std::string> path = frame;
        path.emplace_back(last);
        return path;
    };
    w.add(framePath("следующий"), "кадр анимации: следующий", "{" + activeN + ".nextFrame();}");
    w.add(framePath("предыдущий"), "кадр анимации: предыдущий", "{" + activeN + ".prevFrame();}");
    // $J-1 turns the user's frame number into the game's zero-based frame, as the frame condition
    // does.
    w.withBuilder(framePath("установить"), value, "кадр анимации: установить$D",
                  "{" + activeN + ".setFrame($J-1);}");
    w.add({"видимость", "видимый"}, "видимый", "{" + activeN + ".setVisible(true);}");
    w.add({"видимость", "невидимый"}, "невидимый", "{" + activeN + ".setVisible(false);}");
    // Flips visibility by testing the current state in the generated code.
    w.add({"видимость", "изменить"}, "изменение видимости",
          "{if(" + activeN + ".isVisible()==false){" + activeN + ".setVisible(true);}else{" +
              activeN + ".setVisible(false);}}");
    // Pursuit and attack aim at the instances of object M through its loop variable.
    const std::string mode = "{act_upr[$N-1][kr$N]=";
    w.add({"режим", "спокойствие"}, "режим: спокойствие", mode + "1;}");
    w.withDialog({"режим", "преследование"}, ValueDialog::ActionObjectNumber,
                 "режим: преследование", mode + "2;kd=kr$M;}");
    w.withDialog({"режим", "атака"}, ValueDialog::ActionObjectNumber, "режим: атака",
                 mode + "3;kd=kr$M;}");
    w.add({"режим", "смерть"}, "режим: смерть", mode + "5;}");
    // The user numbers paths from 1, the game from 0.
    w.withDialog({"режим", "перемещение по траектории"}, ValueDialog::ActionObjectNumber,
                 "режим: перемещение по траектории $M", mode + "6;act_tr_number[$N-1][kr$N]=$P;}");
    w.add({"режим", "управление игроком"}, "режим: управление игроком", mode + "7;}");
}

// Conditions first and then actions, which gives catalogue() its promised order.
std::vector<CatalogueEntry> makeCatalogue()
{
    CatalogueWriter writer;
    addConditions(writer);
    addActions(writer);
    return writer.entries();
}

// Joins captions with " > ", e.g. {"a","b"} gives "a > b"; an empty path gives "".
std::string joinedPath(const std::vector<std::string> &path)
{
    std::string joined;
    for (const std::string &caption : path)
        joined += (joined.empty() ? "" : " > ") + caption;
    return joined;
}

// Shown entries print "-"; a value outside the three states also reaches the final return.
const char *stateText(EntryState state)
{
    switch (state) {
    case EntryState::Hidden:
        return "hidden";
    case EntryState::Disabled:
        return "disabled";
    case EntryState::Shown:
        break;
    }
    return "-";
}

} // namespace

// Pieces are views into `text`, so the text must outlive them. "act[$N-1]" gives the literal
// "act[", the value "N" and the literal "-1]". With no '$' left, find returns npos, so the rest
// becomes one literal and remove_prefix is capped at the text's size.
std::vector<TemplatePiece> templatePieces(std::string_view text)
{
    std::vector<TemplatePiece> pieces;
    while (!text.empty()) {
        const size_t dollar = text.find('$');
        if (dollar != 0) {
            pieces.push_back({text.substr(0, dollar), {}});
            text.remove_prefix(std::min(dollar, text.size()));
            continue;
        }
        // The first name in valueNames that starts the text after '$' wins; that is why MIN and
        // MAX are listed before M.
        const auto name =
            std::find_if(valueNames.begin(), valueNames.end(),
                         [&](std::string_view n) { return text.substr(1).starts_with(n); });
        // Any other name, or a '$' at the very end, throws.
        if (name == valueNames.end())
            throw Error(message(Msg::CatalogueUnknownValue, text));
        pieces.push_back({{}, *name});
        text.remove_prefix(1 + name->size());
    }
    return pieces;
}

ItemKind itemKind(CatalogueMenu menu)
{
    // Relies on every condition menu being declared before SpecialActions in CatalogueMenu.
    return menu < CatalogueMenu::SpecialActions ? ItemKind::Condition : ItemKind::Action;
}

const std::vector<CatalogueEntry> &catalogue()
{
    // A function-local static, so the catalogue is built once, on first use, and the returned
    // reference stays valid to the end of the program.
    static const std::vector<CatalogueEntry> entries = makeCatalogue();
    return entries;
}

const CatalogueEntry &catalogueEntry(CatalogueMenu menu, const std::vector<std::string> &path)
{
    // Linear search that needs both the menu and the full caption path to be equal.
    for (const CatalogueEntry &entry : catalogue()) {
        if (entry.menu == menu && entry.path == path)
            return entry;
    }
    throw Error(message(Msg::CatalogueNoItem, joinedPath(path)));
}

bool doesNothing(const CatalogueEntry &entry)
{
    // The drawing-primitive entry also has empty templates, but its dialog keeps it out.
    return entry.dialog == ValueDialog::None && entry.textTemplate.empty() &&
           entry.codeTemplate.empty();
}

bool isNumberValue(std::string_view name)
{
    // These are the values held as ints in ItemValues; P is derived from m.
    return name == "N" || name == "L" || name == "M" || name == "P" || name == "MIN" ||
           name == "MAX";
}

std::vector<std::string> neededValues(const CatalogueEntry &entry)
{
    std::vector<std::string> names;
    // Text template first, then code. For the detection entry, the display gives MIN and MAX, and
    // the code adds N and M, so the result is MIN, MAX, N, M.
    for (const std::string &text : {entry.textTemplate, entry.codeTemplate}) {
        for (const TemplatePiece &piece : templatePieces(text)) {
            if (!piece.value.empty() &&
                std::find(names.begin(), names.end(), piece.value) == names.end())
                names.emplace_back(piece.value);
        }
    }
    return names;
}

EventItem itemTexts(const CatalogueEntry &entry, const ItemValues &values)
{
    // A drawing primitive's texts come wholly from its primitive, not from templates.
    if (entry.dialog == ValueDialog::DrawingPrimitive)
        return buildPrimitive(values.primitive);
    return {fillTemplate(entry.textTemplate, values, false),
            fillTemplate(entry.codeTemplate, values, true)};
}

ItemValues sampleValues()
{
    ItemValues values;
    values.n = 3;
    values.s = "obj3";
    values.l = 1;
    values.m = 2;
    values.d = "D";
    values.j = "J";
    values.k1 = "vu";
    values.k2 = "up";
    values.min = 10;
    values.max = 50;
    values.f = "theme.wav";
    values.t = "audio/x-wav";
    Primitive &primitive = values.primitive;
    primitive.kind = PrimitiveKind::FillRect;
    primitive.shapeColour = 0x0000FF;
    primitive.parameters = {10, 20, 30, 40, 50, 60};
    primitive.text = "Привет";
    primitive.x = 10;
    primitive.y = 20;
    primitive.textColour = 0x0000FF;
    // Each text list takes the first option that primitiveListInfo offers for it.
    for (size_t list = 0; list < primitiveTextListCount; ++list)
        primitive.listTexts[list] = primitiveListInfo(PrimitiveTextList(list)).options[0];
    return values;
}

std::string catalogueListing(const ItemValues &values)
{
    std::string listing;
    const auto addLine = [&](const CatalogueEntry &entry, const std::string &path,
                             const EventItem &item) {
        listing += itemKind(entry.menu) == ItemKind::Condition ? "condition" : "action";
        listing += '\t' + path + '\t' + stateText(entry.state) + '\t' + item.text + '\t' +
                   item.code + '\n';
    };
    for (const CatalogueEntry &entry : catalogue()) {
        if (entry.dialog != ValueDialog::DrawingPrimitive) {
            addLine(entry, joinedPath(entry.path), itemTexts(entry, values));
            continue;
        }
        // What the dialog writes differs so much by kind that each kind gets a line.
        for (const PrimitiveKindInfo &kind : primitiveKinds()) {
            // Copied per kind so that only the kind changes and every other field keeps the given
            // values.
            Primitive primitive = values.primitive;
            primitive.kind = kind.kind;
            std::vector<std::string> path = entry.path;
            path.emplace_back(kind.caption);
            addLine(entry, joinedPath(path), buildPrimitive(primitive));
        }
    }
    return listing;
}

} // namespace zor
