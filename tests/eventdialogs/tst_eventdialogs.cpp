/*
 * Checks the event dialogs by opening each catalogue entry's dialog through askItemValues and
 * steering it with DialogDriver, a timer that acts on the modal dialog once it is visible. Each
 * round trip pairs a catalogue path with a drive and an edit applied to a copy of callerValues.
 * The test compares the texts itemTexts makes from both value sets. Studio supplies the project,
 * scripted prompts, a temporary folder and a save callback whose effects the sound tests count.
 * The other tests build TfmCompare and TfmPrimitive directly and check refusals, visible fields
 * and list entries, then check how sound files are copied into the project's res folder.
 */
#include "support/guisupport.h"
#include "support/testsupport.h"

#include "events/catalogue.h"
#include "gui/eventdialogs/itemvalues.h"
#include "gui/eventdialogs/tfmcompare.h"
#include "gui/eventdialogs/tfmprimitive.h"
#include "gui/shell/tmainform.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace zor::gui {
namespace {

using Drive = std::function<void(QDialog *)>;

// Drives the next modal dialog as soon as it is shown, while it lives.
class DialogDriver
{
public:
    // Polls instead of waiting for a signal, so the driver can act after askItemValues has been
    // called and is still inside the dialog. The lambda captures this, so the driver must outlive
    // the dialog it drives.
    explicit DialogDriver(Drive drive)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, drive] {
            // Null when no modal widget is active or when that widget is not a QDialog; both cases
            // just wait for the next tick.
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopping before the drive runs means each driver acts on at most one dialog, even if
            // the drive itself processes events.
            m_timer.stop();
            // Trips with no drive must open no modal dialog, because calling an empty
            // std::function throws std::bad_function_call.
            drive(dialog);
            // A drive that leaves the dialog open is reported with the refusal label's text, and
            // the dialog is rejected so the call that opened it returns instead of hanging the
            // test.
            if (dialog->isVisible()) {
                const auto *refusal = dialog->findChild<QLabel *>("refusal");
                ADD_FAILURE() << "the dialog stayed open: "
                              << (refusal ? refusal->text().toStdString() : "");
                dialog->reject();
            }
        });
        m_timer.start();
    }

private:
    // Destroying the driver stops the timer, so no later dialog is driven by a drive meant for an
    // earlier one.
    QTimer m_timer;
};

template<typename Widget = QWidget>
Widget *child(QWidget *dialog, const QString &name)
{
    // Records a failure naming the missing widget and returns null; click skips a null widget.
    auto *found = dialog->findChild<Widget *>(name);
    EXPECT_TRUE(found) << name.toStdString();
    return found;
}

// Clicks near a widget's left edge, where a radio button's circle is.
void click(QWidget *dialog, const QString &name)
{
    if (auto *widget = child(dialog, name))
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
}

// Chooses a value token from the builder's menu, as a click on it would.
void chooseToken(QWidget *dialog, const QString &text)
{
    // findChildren searches recursively, so tokens inside submenus are found too. Actions that own
    // a submenu are skipped, so only a leaf token is triggered.
    for (QAction *action : child<QMenu>(dialog, "tokens")->findChildren<QAction *>()) {
        if (action->text() == text && !action->menu()) {
            action->trigger();
            return;
        }
    }
    // When no action matches, nothing is triggered and the builder's fields stay as they were.
    ADD_FAILURE() << "no token " << text.toStdString();
}

void setNumber(QWidget *dialog, const QString &name, int value)
{
    auto *box = child<QSpinBox>(dialog, name);
    box->setFocus();
    // Selecting first makes the typed digits replace the value; for example, a box showing 1
    // becomes 7 rather than 17. Negative values are typed with their minus sign.
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

// Chooses the entry of a Java constant in one of the drawing dialog's lists, or the entry of
// that text in a list of values.
void chooseListEntry(QWidget *dialog, const QString &list, const QString &entry)
{
    auto *box = child<QComboBox>(dialog, list);
    // The drawing dialog's lists hold the Java constant as item data. Lists of values match by
    // text instead, and an entry found neither way gives index -1, which clears the choice.
    const int byConstant = box->findData(entry);
    box->setCurrentIndex(byConstant >= 0 ? byConstant : box->findText(entry));
}

// A project with three background and two active objects. Its folder lies inside a temporary
// folder, and its save callback counts saves and moves the folder to "saved".
struct Studio
{
    std::unique_ptr<Project> project = std::make_unique<Project>();
    test::ScriptedPrompts prompts;
    test::TemporaryFolder folder;
    int saves = 0;
    // Passed by pointer into every context this Studio makes, so a number confirmed in one ask is
    // still there for the next.
    ConditionObjectNumber lastObjectNumber;

    Studio()
    {
        // These counts become the spin box maxima checked in
        // ObjectNumbersNameOnlyObjectsThatExist: 3 for background objects and 2 for active ones.
        project->fonCount = 3;
        project->activeCount = 2;
        project->projectDir = (folder / "project").string();
    }

    ItemValuesContext context()
    {
        // A fresh context per ask, referring to this Studio's project and prompts, so changes to
        // the project between asks are seen by the next dialog.
        return {*project, prompts,
                [this] {
                    ++saves;
                    project->projectDir = (folder / "saved").string();
                    return true;
                },
                &lastObjectNumber};
    }

    // Asks for the entry's values, the dialog driven by `drive`.
    bool ask(const CatalogueEntry &entry, ItemValues &values, const Drive &drive)
    {
        // Created before the call and destroyed after it, so it only drives a dialog this ask
        // opens.
        DialogDriver driver(drive);
        return askItemValues(nullptr, entry, context(), values);
    }
};

ItemValues callerValues()
{
    // Both the dialog's result and the expected values start from these, so fields a dialog leaves
    // alone compare equal.
    ItemValues values;
    values.n = 2;
    values.s = "obj2";
    values.l = 1;
    return values;
}

struct RoundTrip
{
    // The drive is null for entries that open no dialog, and expected edits a copy of callerValues
    // into what the dialog should leave.
    CatalogueMenu menu;
    std::vector<std::string> path;
    Drive drive;
    std::function<void(ItemValues &)> expected;
};

const std::vector<RoundTrip> &roundTrips()
{
    // Built once; the lambdas keep no state, so every test can reuse them.
    static const std::vector<RoundTrip> trips = {
        {CatalogueMenu::GeneralConditions1, {"Всегда"}, nullptr, [](ItemValues &) {}},
        {CatalogueMenu::GeneralConditions1,
         {"Сравнение двух значений"},
         [](QDialog *d) {
             click(d, "field1");
             chooseToken(d, "минуты");
             click(d, "key *");
             click(d, "key 2");
             // Index 3 of the operator list is the one the expected texts show as >=.
             child<QComboBox>(d, "operator")->setCurrentIndex(3);
             click(d, "field2");
             chooseToken(d, "Х[фон3]");
             click(d, "yes");
         },
         [](ItemValues &v) {
             v.d = " минуты *2>= Х[фон3] ";
             // The minutes token turns into a computation over endTime_ob, and фон3 turns into the
             // zero-based index 3-1.
             v.j = "(endTime_ob/1000/60)*2>=fon[3-1][krf3].getX()";
         }},
        {CatalogueMenu::SpecialActions,
         {"установка глобального значения"},
         [](QDialog *d) {
             setNumber(d, "global", 7);
             click(d, "field2");
             click(d, "key модуль");
             click(d, "key (");
             // The glob12 token is written as glob[12] in code, and the модуль key becomes
             // Math.abs.
             chooseToken(d, "glob12");
             click(d, "key )");
             click(d, "yes");
         },
         [](ItemValues &v) {
             v.d = "glob[7]=abs ( glob12 )";
             v.j = "glob[7]=Math.abs(glob[12])";
         }},
        {CatalogueMenu::GeneralConditions4,
         {"Отпускание клавиши..."},
         [](QDialog *d) { click(d, "key #"); },
         [](ItemValues &v) {
             v.k1 = "#";
             v.k2 = "r";
         }},
        {CatalogueMenu::ActiveConditions,
         {"столкновение", "с фоновым объектом"},
         [](QDialog *d) {
             setNumber(d, "number", 3);
             click(d, "yes");
         },
         [](ItemValues &v) { v.m = 3; }},
        {CatalogueMenu::ActiveActions,
         {"режим", "перемещение по траектории"},
         [](QDialog *d) {
             setNumber(d, "number", 10);
             click(d, "yes");
         },
         [](ItemValues &v) { v.m = 10; }},
        {CatalogueMenu::ActiveConditions,
         {"обнаружение объекта"},
         [](QDialog *d) {
             setNumber(d, "min", 15);
             setNumber(d, "max", 80);
             setNumber(d, "object", 2);
             click(d, "yes");
         },
         [](ItemValues &v) {
             v.min = 15;
             v.max = 80;
             v.m = 2;
         }},
        {CatalogueMenu::TimerActions,
         {"Запуск 3 таймера"},
         [](QDialog *d) {
             // A field that holds no number keeps the dialog open and says which it is.
             child<QLineEdit>(d, "minutes")->setText("1");
             // A field that is not a number keeps the dialog open, and its text appears in the
             // refusal.
             child<QLineEdit>(d, "seconds")->setText("две");
             click(d, "yes");
             EXPECT_TRUE(d->isVisible());
             EXPECT_TRUE(child<QLabel>(d, "refusal")->text().contains("две"));
             child<QLineEdit>(d, "seconds")->setText("2");
             child<QLineEdit>(d, "hundredths")->setText("50");
             // The result is in milliseconds: 1 minute, 2 seconds and 50 hundredths make 60000 +
             // 2000 + 500 = 62500.
             click(d, "yes");
         },
         [](ItemValues &v) { v.m = 62500; }},
        {CatalogueMenu::SpecialActions,
         {"графические примитивы", "индикатор"},
         [](QDialog *d) {
             setNumber(d, "length", 80);
             setNumber(d, "height", 6);
             // The minus sign is typed as a key, so negative offsets pass through the spin box.
             setNumber(d, "x", -20);
             setNumber(d, "y", 30);
             setNumber(d, "maximum", 5);
             // Indicator values are not constants, so this entry is matched by its text.
             chooseListEntry(d, "value", "Y[объект2]");
             click(d, "yes");
         },
         [](ItemValues &v) {
             v.indicator.length = 80;
             v.indicator.height = 6;
             v.indicator.x = -20;
             v.indicator.y = 30;
             v.indicator.maximum = 5;
             v.indicator.value = "Y[объект2]";
         }},
        {CatalogueMenu::SoundActions,
         {"Воспроизвести файл"},
         nullptr,
         [](ItemValues &v) {
             // This entry opens no dialog; the file comes from prompts.soundFile, which the test
             // points at a .mid file.
             v.f = "boom.mid";
             v.t = "audio/midi";
         }},
        {CatalogueMenu::SpecialActions,
         {"графические примитивы", "рисование примитива"},
         [](QDialog *d) {
             click(d, "drawString");
             // The quotes must reach p.text unchanged.
             test::typeInto(child(d, "textEdit"), "Счёт \"1\"");
             setNumber(d, "x", 5);
             setNumber(d, "y", -7);
             chooseListEntry(d, "горизонталь", "RIGHT");
             chooseListEntry(d, "вертикаль", "BOTTOM");
             chooseListEntry(d, "гарнитура", "FACE_MONOSPACE");
             chooseListEntry(d, "стиль", "STYLE_ITALIC");
             chooseListEntry(d, "размер", "SIZE_SMALL");
             // The values of the project's last active object are offered.
             EXPECT_EQ(child<QComboBox>(d, "value")->findText("свойство5[объект3]"), -1);
             chooseListEntry(d, "value", "свойство5[объект2]");
             click(d, "yes");
         },
         [](ItemValues &v) {
             Primitive &p = v.primitive;
             p.kind = PrimitiveKind::DrawString;
             p.text = "Счёт \"1\"";
             p.x = 5;
             p.y = -7;
             // List texts are kept in this order: horizontal, vertical, typeface, style, size.
             p.listTexts = {"RIGHT", "BOTTOM", "FACE_MONOSPACE", "STYLE_ITALIC", "SIZE_SMALL"};
             p.value = "свойство5[объект2]";
         }},
    };
    return trips;
}

// The loops below check each of these five modes.
constexpr BuilderMode everyBuilderMode[] = {BuilderMode::CompareGlobal, BuilderMode::CompareTwo,
                                            BuilderMode::CompareWithValue, BuilderMode::EnterGlobal,
                                            BuilderMode::EnterValue};

class EventDialogs : public ::testing::Test
{
protected:
    // One QApplication serves every test in the suite.
    static void SetUpTestSuite() { test::startApplication(); }
};

TEST_F(EventDialogs, EveryKindOfDialogGivesTheTextsTheCatalogueMakesOfItsValues)
{
    std::set<ValueDialog> covered;
    for (const RoundTrip &trip : roundTrips()) {
        const CatalogueEntry &entry = catalogueEntry(trip.menu, trip.path);
        SCOPED_TRACE(entry.path.back());
        // Collecting each trip's dialog kind lets the last check fail when the catalogue gains a
        // dialog kind with no round trip.
        covered.insert(entry.dialog);
        Studio studio;
        // Gives the sound entry an existing file to copy.
        test::writeFile(studio.folder / "boom.mid", "MThd");
        studio.prompts.soundFile = studio.folder / "boom.mid";
        ItemValues values = callerValues();
        // A trip whose dialog is not confirmed stops the test, because the comparisons below would
        // mean nothing.
        ASSERT_TRUE(studio.ask(entry, values, trip.drive));
        ItemValues expected = callerValues();
        trip.expected(expected);
        const EventItem made = itemTexts(entry, values);
        // Comparing the made texts, not ItemValues, so fields the texts don't use are ignored.
        EXPECT_EQ(made, itemTexts(entry, expected));
        EXPECT_FALSE(made.text.empty());
    }
    std::set<ValueDialog> every;
    for (const CatalogueEntry &entry : catalogue())
        every.insert(entry.dialog);
    EXPECT_EQ(covered, every);
}

TEST_F(EventDialogs, AClosedOrCancelledDialogAddsNothing)
{
    for (const RoundTrip &trip : roundTrips()) {
        // Trips without a drive open no dialog, so there is nothing to cancel.
        if (!trip.drive)
            continue;
        const CatalogueEntry &entry = catalogueEntry(trip.menu, trip.path);
        SCOPED_TRACE(entry.path.back());
        Studio studio;
        ItemValues values = callerValues();
        EXPECT_FALSE(studio.ask(entry, values, [](QDialog *d) { d->reject(); }));
    }
}

// Each dialog's spin box runs from 1 up to the number of objects of its kind: 3 background
// objects, 2 active ones for pursuit, and 10 for the path entry.
TEST_F(EventDialogs, ObjectNumbersNameOnlyObjectsThatExist)
{
    const CatalogueEntry &withFon =
        catalogueEntry(CatalogueMenu::ActiveConditions, {"столкновение", "с фоновым объектом"});
    const CatalogueEntry &pursuit =
        catalogueEntry(CatalogueMenu::ActiveActions, {"режим", "преследование"});
    const CatalogueEntry &path =
        catalogueEntry(CatalogueMenu::ActiveActions, {"режим", "перемещение по траектории"});
    Studio studio;
    int highest = 0;
    const auto readHighest = [&highest](QDialog *d) {
        highest = child<QSpinBox>(d, "number")->maximum();
        EXPECT_EQ(child<QSpinBox>(d, "number")->minimum(), 1);
        d->reject();
    };
    ItemValues values;
    for (const auto &[entry, expected] :
         {std::pair{&withFon, 3}, std::pair{&pursuit, 2}, std::pair{&path, 10}}) {
        // The drive rejects the dialog, so the result is ignored; only the maximum it read
        // matters.
        studio.ask(*entry, values, readHighest);
        EXPECT_EQ(highest, expected) << entry->path.back();
    }
    // Without an object to name the dialog does not open.
    studio.project->fonCount = 0;
    // With no background objects, the ask fails before any dialog opens and reports an error
    // through the prompts.
    EXPECT_FALSE(studio.ask(withFon, values, [](QDialog *d) {
        ADD_FAILURE() << "opened";
        d->reject();
    }));
    EXPECT_EQ(studio.prompts.errors, QStringList{"В проекте нет фоновых объектов."});
}

TEST_F(EventDialogs, ACancelledConditionNumberKeepsTheNumberConfirmedBefore)
{
    const CatalogueEntry &left =
        catalogueEntry(CatalogueMenu::ActiveConditions, {"расположение объекта", "слева"});
    Studio studio;
    const auto cancel = [](QDialog *d) { click(d, "cancel"); };
    ItemValues values;
    // Nothing has been confirmed yet, so cancelling has nothing to fall back on.
    EXPECT_FALSE(studio.ask(left, values, cancel));
    EXPECT_TRUE(studio.ask(left, values, [](QDialog *d) {
        setNumber(d, "number", 2);
        click(d, "yes");
    }));
    // Clearing m shows that the 2 below comes from the remembered number, not from values.
    values.m = 0;
    EXPECT_TRUE(studio.ask(left, values, cancel));
    EXPECT_EQ(values.m, 2);
    // A number that names no object any more is not kept.
    studio.project->activeCount = 1;
    // With one active object, the remembered 2 is out of range, so cancelling fails again.
    EXPECT_FALSE(studio.ask(left, values, cancel));
}

TEST_F(EventDialogs, TheBuilderReportsWhatItCannotTranslateAndStaysOpen)
{
    // Each case leaves the builder's expression in a state it refuses, and the refusal must match
    // word for word.
    const struct
    {
        const char *name;
        std::function<void(QDialog *)> type;
        QString refusal;
    } cases[] = {
        {"empty", [](QDialog *) {}, "Введите выражение."},
        {"keys before a field was chosen",
         [](QDialog *d) {
             click(d, "key 5");
             click(d, "очистить");
         },
         "Введите выражение."},
        {"a token cut short",
         [](QDialog *d) {
             click(d, "field2");
             click(d, "key 1");
             click(d, "key +");
             chooseToken(d, "Y[объект2]");
             for (int i = 0; i < 3; ++i)
                 click(d, "удалить");
         },
         "Не переводится в код: «Y[объект». Исправьте выражение."},
        {"an unfinished sum",
         [](QDialog *d) {
             click(d, "field2");
             click(d, "key 5");
             click(d, "key +");
         },
         "Ошибка в выражении «5+»: после знака «+» не хватает числа или значения. Исправьте "
         "выражение."},
        {"a group number extended on the keypad",
         [](QDialog *d) {
             click(d, "field2");
             chooseToken(d, "glob2");
             click(d, "удалить");
             click(d, "key 5");
         },
         "Ошибка в выражении «glob25»: номер 25 в «glob25» вне пределов от 1 до 20. Исправьте "
         "выражение."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog per case, shown without a modal loop, so the test drives it directly and
        // needs no DialogDriver.
        TfmCompare dialog(BuilderMode::EnterValue, {1, 2, 0, false});
        dialog.show();
        c.type(&dialog);
        click(&dialog, "yes");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(child<QLabel>(&dialog, "refusal")->text(), c.refusal);
        // A refused confirmation leaves the result at its default.
        EXPECT_EQ(dialog.result(), BuilderResult{});
    }
}

TEST_F(EventDialogs, TheBuilderShowsWhatItsModeAsks)
{
    for (BuilderMode mode : everyBuilderMode) {
        const BuilderModeInfo &info = builderModeInfo(mode);
        SCOPED_TRACE(info.name);
        TfmCompare dialog(mode, {});
        dialog.show();
        EXPECT_EQ(child<QLabel>(&dialog, "prompt")->text(), info.prompt);
        // Visibility of the global number, the first field and the operator must follow the mode's
        // info entry.
        EXPECT_EQ(child(&dialog, "global")->isVisible(), info.showsGlobalNumber);
        EXPECT_EQ(child(&dialog, "field1")->isVisible(), info.showsField1);
        EXPECT_EQ(child(&dialog, "operator")->isVisible(), info.showsOperator);
    }
}

TEST_F(EventDialogs, TheBuilderKeysTypeIntoTheFirstFieldShownWithoutAClick)
{
    for (BuilderMode mode : everyBuilderMode) {
        const BuilderModeInfo &info = builderModeInfo(mode);
        SCOPED_TRACE(info.name);
        TfmCompare dialog(mode, {});
        dialog.show();
        click(&dialog, "key 4");
        click(&dialog, "key 2");
        // Keys go into the first field when the mode shows it, and otherwise into the second; the
        // other field stays empty and the typed-into field gets the focus.
        const QString first = info.showsField1 ? "field1" : "field2";
        const QString second = info.showsField1 ? "field2" : "field1";
        EXPECT_EQ(child<QLineEdit>(&dialog, first)->text(), "42");
        EXPECT_EQ(child<QLineEdit>(&dialog, second)->text(), "");
        EXPECT_EQ(dialog.focusWidget(), child(&dialog, first));
    }
}

TEST_F(EventDialogs, ThePrimitiveDialogsListsSayInRussianWhatEachConstantMeans)
{
    TfmPrimitive dialog;
    dialog.show();
    click(&dialog, "drawString");
    const struct
    {
        const char *list;
        int row;
        const char *shown;
    } cases[] = {{"горизонталь", 0, "слева (LEFT)"},
                 {"горизонталь", 1, "по центру (HCENTER)"},
                 {"вертикаль", 0, "сверху (TOP)"},
                 {"вертикаль", 2, "снизу (BOTTOM)"},
                 {"гарнитура", 0, "системная (FACE_SYSTEM)"},
                 {"стиль", 0, "обычный (STYLE_PLAIN)"},
                 {"стиль", 3, "подчёркнутый (STYLE_UNDERLINED)"},
                 {"размер", 0, "мелкий (SIZE_SMALL)"},
                 {"размер", 2, "крупный (SIZE_LARGE)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        auto *box = child<QComboBox>(&dialog, c.list);
        // Each entry shows the Russian meaning followed by the constant in brackets.
        EXPECT_EQ(box->itemText(c.row), c.shown);
        // Not greyed out before it is opened: the list's name has the colour of a value.
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->palette().color(QPalette::PlaceholderText),
                  box->palette().color(QPalette::Text));
    }
    chooseListEntry(&dialog, "горизонталь", "HCENTER");
    chooseListEntry(&dialog, "вертикаль", "BOTTOM");
    chooseListEntry(&dialog, "гарнитура", "FACE_SYSTEM");
    chooseListEntry(&dialog, "стиль", "STYLE_BOLD");
    chooseListEntry(&dialog, "размер", "SIZE_LARGE");
    click(&dialog, "yes");
    // Asserted because the primitive read below is only set after a successful confirmation.
    ASSERT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.primitive().listTexts,
              (PrimitiveListTexts{"HCENTER", "BOTTOM", "FACE_SYSTEM", "STYLE_BOLD", "SIZE_LARGE"}));
}

TEST_F(EventDialogs, ThePrimitiveDialogRefusesWhatWouldNotCompile)
{
    TfmPrimitive dialog;
    dialog.show();
    click(&dialog, "yes");
    // With no drawing kind chosen, the dialog refuses first.
    EXPECT_EQ(child<QLabel>(&dialog, "refusal")->text(), "не выбран вид рисования");
    click(&dialog, "drawString");
    chooseListEntry(&dialog, "горизонталь", "LEFT");
    click(&dialog, "yes");
    EXPECT_EQ(child<QLabel>(&dialog, "refusal")->text(), "Выберите «вертикаль».");
    // The vertical list offers no VCENTER for text, so only the constants it lists can be chosen.
    EXPECT_EQ(child<QComboBox>(&dialog, "вертикаль")->findData("VCENTER"), -1);
    EXPECT_TRUE(dialog.isVisible());
    // Choosing the list asked for takes the refusal away.
    chooseListEntry(&dialog, "вертикаль", "TOP");
    EXPECT_EQ(child<QLabel>(&dialog, "refusal")->text(), "");
    // A shape shows the fields its call takes.
    click(&dialog, "drawLine");
    EXPECT_EQ(child<QLabel>(&dialog, "refusal")->text(), "");
    // drawLine shows p4 but not p5, the fields its call takes.
    EXPECT_TRUE(child(&dialog, "p4")->isVisible());
    EXPECT_FALSE(child(&dialog, "p5")->isVisible());
    click(&dialog, "yes");
    EXPECT_FALSE(dialog.isVisible());
    // Untouched fields give black and zero coordinates in the generated code.
    EXPECT_EQ(buildPrimitive(dialog.primitive()).code,
              "graphics.setColor(0x000000); graphics.drawLine(0,0,0,0);");
}

TEST_F(EventDialogs, TheSoundIsCopiedIntoTheProjectOrTheActionIsNotAdded)
{
    const CatalogueEntry &play =
        catalogueEntry(CatalogueMenu::SoundActions, {"Воспроизвести файл"});
    const struct
    {
        const char *name;
        bool saved;        // the project has a folder
        bool agreesToSave; // the answer to the question whether to save first
        const char
            *already; // the content of res/boom.wav before, "" for none; "folder": res is a file
        bool added;
        const char *content; // of res/boom.wav afterwards
        int questions;
        int errors;
    } cases[] = {
        {"copied", true, true, "", true, "new", 0, 0},
        {"an existing file is kept", true, true, "old", true, "old", 0, 0},
        {"a failed copy is refused", true, true, "folder", false, "", 0, 1},
        {"saved first", false, true, "", true, "new", 1, 0},
        {"not saved", false, false, "", false, "", 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Studio studio;
        if (!c.saved)
            studio.project->projectDir.clear();
        studio.prompts.confirmAnswer = c.agreesToSave;
        test::writeFile(studio.folder / "boom.wav", "new");
        studio.prompts.soundFile = studio.folder / "boom.wav";
        const fs::path res =
            fs::path(c.saved ? studio.folder / "project" : studio.folder / "saved") / "res";
        fs::create_directories(res.parent_path());
        // A plain file named res makes the copy into res fail.
        if (std::string(c.already) == "folder")
            test::writeFile(res.parent_path() / "res", "not a folder");
        else if (*c.already && fs::create_directories(res))
            test::writeFile(res / "boom.wav", c.already);
        ItemValues values;
        EXPECT_EQ(studio.ask(play, values, nullptr), c.added);
        EXPECT_EQ(studio.prompts.questions.size(), c.questions);
        // Exactly one save happens, and only when the question was asked and answered yes.
        EXPECT_EQ(studio.saves, c.questions > 0 && c.agreesToSave ? 1 : 0);
        EXPECT_EQ(studio.prompts.errors.size(), c.errors);
        if (c.added) {
            EXPECT_EQ(test::readFile(res / "boom.wav"), c.content);
            EXPECT_EQ(values.f, "boom.wav");
        }
    }
}

TEST_F(EventDialogs, SavingIntoAnotherFolderTakesTheSoundsAlong)
{
    test::TemporaryFolder folder;
    for (const char *sub : {"projects", "first/res", "second/res"})
        fs::create_directories(folder / sub);
    test::ScriptedPrompts prompts;
    TMainform window(StartupOptions{folder.path(), false, &prompts});
    prompts.fileToSave = folder / "first" / "game.zor";
    // The first save gives the project its folder, whose res files the save-as below copies.
    ASSERT_TRUE(window.save());
    test::writeFile(folder / "first" / "res" / "boom.wav", "boom");
    test::writeFile(folder / "first" / "res" / "theme.mid", "theme");
    test::writeFile(folder / "second" / "res" / "theme.mid", "kept");
    prompts.fileToSave = folder / "second" / "game.zor";
    ASSERT_TRUE(window.saveAs());
    EXPECT_EQ(test::readFile(folder / "second" / "res" / "boom.wav"), "boom");
    // A file already in the new res folder is kept, not overwritten.
    EXPECT_EQ(test::readFile(folder / "second" / "res" / "theme.mid"), "kept");
    EXPECT_TRUE(prompts.errors.isEmpty());
}

} // namespace
} // namespace zor::gui
