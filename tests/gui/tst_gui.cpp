/*
 * GoogleTest cases that drive the studio's Qt widgets the way a user would and check the project,
 * the document and the window after each step. The Gui fixture gives each test a temporary program
 * folder with a projects subfolder, plus scripted prompts: the test sets their answers and then
 * reads the questions, errors and counts they recorded. Most tests build a TMainform over that
 * folder with startWindow, change its project with fillProject or replaceProject, and then act
 * through actions, menus, clicks, key events and modal dialogs answered from zero-delay timers.
 * Their checks cover the Project tables, ProjectDocument's undo stack and modified flag, the tab
 * strip, and which work panel is visible. Other tests run real processes: a shell behind the
 * console, build tools or scripts found through the search path, and Xvfb with xdotool for a
 * studio that is killed mid-edit. The anonymous-namespace helpers build settings text, expect
 * refusals, and find and run menu commands.
 */
#include "base/error.h"
#include "base/messages.h"
#include "base/printable.h"
#include "base/rounding.h"
#include "base/version.h"
#include "build/buildpipeline.h"
#include "events/catalogue.h"
#include "gui/canvas/levelcanvas.h"
#include "gui/canvas/tfrleveleditor.h"
#include "gui/common/qtbridge.h"
#include "gui/common/userprompts.h"
#include "gui/console/tfrmconsole.h"
#include "gui/dialogs/taboutbox.h"
#include "gui/dialogs/tfmsave_pr.h"
#include "gui/dialogs/tfmsetup_midp.h"
#include "gui/dialogs/tfmsetup_ur.h"
#include "gui/dialogs/tsetup.h"
#include "gui/document/autosave.h"
#include "gui/document/projectdocument.h"
#include "gui/levels/tfrscripteditor.h"
#include "gui/objects/tfrlayers.h"
#include "gui/objects/tfrobjects.h"
#include "gui/shell/appearance.h"
#include "gui/shell/startupfolders.h"
#include "gui/shell/studio.h"
#include "gui/shell/studioarguments.h"
#include "gui/shell/tabstrip.h"
#include "gui/shell/tmainform.h"
#include "gui/srcview/javakeywords.h"
#include "gui/srcview/tfmcode_red.h"
#include "model/definitionoperations.h"
#include "model/leveloperations.h"
#include "model/projectfile.h"
#include "model/projectstate.h"
#include "model/recoverycopy.h"
#include "model/recoveryindex.h"
#include "model/settingsfile.h"
#include "support/guisupport.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QUndoView>

#include <gtest/gtest.h>

#include <csignal>

namespace fs = std::filesystem;
using namespace zor;
using namespace zor::gui;
using zor::test::chooseFromMenu;
using zor::test::retype;
using zor::test::ScriptedPrompts;
using zor::test::startApplication;
using zor::test::typeInto;
using zor::test::waitUntil;

namespace {

// A text typed over a field of a dialog, what the field holds afterwards and the refusal the
// dialog shows.
struct TypedRefusal
{
    // Object name of the dialog's QLineEdit, looked up with findChild.
    const char *field;
    // UTF-8 text that retype writes over whatever the field held before.
    const char *typed;
    // What the field must hold once typing is over; it equals `typed` when no character was
    // refused while typing.
    const char *shown;
    // Exact text the dialog's label named "refusal" must show once the attempt is over.
    const char *refusal;
};

// Types the text into its field. A character refused as it is typed leaves the field as
// `shown`; a text typed whole must be refused by "Да", which leaves the dialog open.
void expectRefusal(QDialog &dialog, const TypedRefusal &c)
{
    auto *field = dialog.findChild<QLineEdit *>(c.field);
    retype(field, QString::fromUtf8(c.typed));
    EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.typed;
    // A field that still holds all of the typed text got past the check made while typing, so the
    // refusal has to come from "yes". That click must leave the dialog open. When `shown` differs
    // from `typed`, the click is skipped, because the refusal already came while typing.
    if (field->text() == QString::fromUtf8(c.typed)) {
        QTest::mouseClick(dialog.findChild<QAbstractButton *>("yes"), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << c.typed;
    }
    // Both paths end here: the label is checked whether the refusal was set while typing or by the
    // click.
    EXPECT_EQ(dialog.findChild<QLabel *>("refusal")->text(), QString::fromUtf8(c.refusal))
        << c.typed;
}

// Puts CRLF after each line, the last one included, so {"a", "b"} gives "a\r\nb\r\n" and an empty
// list gives an empty string. The tests compare settings files byte for byte in this layout.
std::string crlfLines(std::initializer_list<const char *> lines)
{
    std::string text;
    for (const char *line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

// Each test gets a fresh temporary folder as the program root, with a projects subfolder for saved
// files. It also gets one set of prompts that every window and dialog of the test reports to.
class Gui : public testing::Test
{
protected:
    void SetUp() override
    {
        startApplication();
        // Saved projects go under projects, so a test can check with is_empty that a cancelled
        // save wrote nothing there.
        fs::create_directories(folder / "projects");
    }

    std::unique_ptr<TMainform> startWindow()
    {
        // The window reads the settings file in the folder while it is built, so a test must write
        // that file before calling this. Without the file, the window writes one, as the second
        // test shows.
        return std::make_unique<TMainform>(StartupOptions{folder.path(), false, &prompts});
    }

    void writeSettingsFile(const std::string &text)
    {
        // The settings file sits inside System, which the fixture does not create, so the
        // directory is made before the write.
        fs::create_directories(folder / "System");
        test::writeFile(settingsFile(folder.path()), text);
    }

    // Reports the visible work panels in a fixed order. isVisibleTo tells whether a panel would
    // show with the window, which works before the window itself is shown. Tests compare the
    // result with a one-element vector to check that exactly one panel shows.
    std::vector<WorkPanel> visiblePanels(const TMainform &window) const
    {
        std::vector<WorkPanel> visible;
        for (WorkPanel panel : {WorkPanel::Level, WorkPanel::Fon, WorkPanel::Active,
                                WorkPanel::Text, WorkPanel::Events}) {
            if (window.workPanel(panel)->isVisibleTo(&window))
                visible.push_back(panel);
        }
        return visible;
    }

    // Root of the program folder for every window, dialog and studio the test makes.
    test::TemporaryFolder folder;
    // Holds the answers the test sets (file to save or open, unsaved-changes answer, confirmation,
    // recovery choice). It records the questions and errors it was given and counts them.
    ScriptedPrompts prompts;
};

// Gives the window a project with something in every table that the new and open commands
// touch, as if it had been loaded.
void fillProject(TMainform &window)
{
    // Copying the window's project keeps its startup values, such as the MIDlet identity and
    // folders. The copy then gets one background object, one active object, two levels and one
    // event, and is handed back.
    auto project = std::make_unique<Project>(window.project());
    createFon(*project, "трава");
    createActive(*project, "герой");
    createLevel(*project, "Лес");
    createLevel(*project, "Замок");
    // Level 1 gets one placement, of active object 1, so a later deletion of "герой" counts one
    // placement on levels. Tables here are indexed from 1.
    project->levelActive[1].activePlacedCount = 1;
    project->activePlaced[1][1].object = 1;
    // eventCount is raised by hand so that the event filled at index 1 counts as part of the
    // project.
    project->eventCount = 1;
    project->events[1].condText = "Всегда";
    project->events[1].condCode = "(true)";
    // replaceProject takes ownership of the new project, and the window then shows it as its
    // document.
    window.document().replaceProject(std::move(project));
}

} // namespace

TEST_F(Gui, StartsWithTheSettingsFileAndTheProjectDefaults)
{
    // Fourteen lines. The eighth, 176, is the screen width. The tenth to twelfth, 255, 0 and 0,
    // pack into the background colour 255, with the first value in the low byte; a green of 255
    // gives 65280 in the settings dialog test. The two empty lines are the JDK and WTK paths.
    writeSettingsFile(crlfLines(
        {"0", "0", "16", "16", "128", "128", "128", "176", "208", "255", "0", "0", "", ""}));
    auto window = startWindow();
    const Project &project = window->project();

    EXPECT_EQ(window->windowTitle(), "ZOR Studio - [untitled]");
    // With no project file loaded, the MIDlet name, vendor and version are the startup defaults,
    // which the MIDlet dialog shows below.
    EXPECT_EQ(project.midletName, "szor");
    EXPECT_EQ(project.midletVendor, "tolvakn");
    EXPECT_EQ(project.midletVersion, "1.0");
    EXPECT_EQ(project.levelCount, 0);
    EXPECT_EQ(window->document().currentLevel(), 0);
    // With no file yet, the project folder is the home directory.
    EXPECT_EQ(project.projectDir, QDir::homePath().toStdString());
    EXPECT_EQ(project.bgColor, 255u);
    EXPECT_EQ(project.jdkPath, "");
    EXPECT_EQ(project.wtkPath, "");
    EXPECT_EQ(window->settings().screenWidth, 176);
    EXPECT_TRUE(prompts.errors.isEmpty());

    // No tab is open at start, so no work panel shows, while the levels column and the objects
    // panel do.
    EXPECT_TRUE(visiblePanels(*window).empty());
    EXPECT_TRUE(window->levelsColumn()->isVisibleTo(window.get()));
    EXPECT_TRUE(window->objectsPanel()->isVisibleTo(window.get()));
    EXPECT_EQ(window->tabStrip().count(), 0);
    // Before any tab has been opened, the close picture sits at -100. Once tabs have been closed
    // it is -20 instead, which is what the per-tab formula in the tab test gives for tab -1.
    EXPECT_EQ(window->tabStrip().closePictureLeft(), -100);

    // The MIDlet dialog fills its fields from the document's project when it is built.
    TfmSetup_midp midlet(window->document());
    EXPECT_EQ(midlet.findChild<QLineEdit *>("midletName")->text(), "szor");
    EXPECT_EQ(midlet.findChild<QLineEdit *>("midletVendor")->text(), "tolvakn");
    EXPECT_EQ(midlet.findChild<QLineEdit *>("midletVersion")->text(), "1.0");
}

TEST_F(Gui, MissingOrMalformedSettingsAreReportedAndTheWindowStillStarts)
{
    // A first start with no settings file writes one and reports nothing.
    auto fresh = startWindow();
    EXPECT_TRUE(fs::exists(settingsFile(folder.path())));
    EXPECT_TRUE(prompts.errors.isEmpty());
    fresh.reset();

    writeSettingsFile(crlfLines(
        {"0", "zero", "16", "16", "128", "128", "128", "176", "208", "255", "0", "0", "", ""}));
    auto window = startWindow();
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(":2:")) << prompts.errors[0].toStdString();
    EXPECT_EQ(window->windowTitle(), "ZOR Studio - [untitled]");
    EXPECT_EQ(window->project().midletName, "szor");
}

TEST_F(Gui, TabsShowOnePanelAndTheClosePictureFollowsTheSelection)
{
    auto window = startWindow();
    window->show();
    TabStrip &tabs = window->tabStrip();
    // Left edge of the close picture for the selected tab, at a step of 123 per tab and 20 before
    // the tab's end: tab 0 gives 103, tab 1 gives 226 and tab 2 gives 349.
    auto closePictureOf = [](int tab) { return (tab + 1) * (120 + 3) - 20; };

    // Opening the events twice leaves one tab; the second call only selects it.
    window->openEventsTab();
    window->openEventsTab();
    EXPECT_EQ(tabs.count(), 1);
    EXPECT_EQ(TabStrip::textOf(tabs.entry(0)), "События");
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Events});

    // A tab entry is a kind, a caption and a reference number. Opening a level's tab makes that
    // level current, and opening an object's tab makes it the current object.
    tabs.openTab({TabKind::Level, "Лес", 2});
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Level});
    EXPECT_EQ(window->document().currentLevel(), 2);
    tabs.openTab({TabKind::Active, "герой", 4});
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Active});
    EXPECT_EQ(window->currentObject(), 4);
    // Level captions get "[Уровень]" and four trailing blanks; active object captions get "[акт.]"
    // and no padding.
    EXPECT_EQ(TabStrip::textOf(tabs.entry(1)), "Лес[Уровень]    ");
    EXPECT_EQ(TabStrip::textOf(tabs.entry(2)), "герой[акт.]");
    EXPECT_EQ(tabs.closePictureLeft(), closePictureOf(2));

    // Opening an open tab selects it instead of adding another.
    tabs.openTab({TabKind::Level, "Лес", 2});
    EXPECT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.selectedTab(), 1);
    EXPECT_EQ(tabs.closePictureLeft(), closePictureOf(1));

    // Closing the first of three selects the new first tab.
    tabs.selectTab(0);
    tabs.closeSelectedTab();
    EXPECT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.selectedTab(), 0);
    EXPECT_EQ(tabs.entry(0).caption, "Лес");
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Level});

    // Closing the last tab selects the one before it.
    tabs.openTab({TabKind::Fon, "трава", 1});
    tabs.closeSelectedTab();
    EXPECT_EQ(tabs.selectedTab(), 1);
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Active});
    EXPECT_EQ(tabs.closePictureLeft(), closePictureOf(1));

    // Two more closes empty the strip, and the close picture goes to -20. Closing with no tab left
    // changes nothing.
    tabs.closeSelectedTab();
    tabs.closeSelectedTab();
    EXPECT_EQ(tabs.count(), 0);
    EXPECT_TRUE(visiblePanels(*window).empty());
    EXPECT_EQ(tabs.closePictureLeft(), -20);
    tabs.closeSelectedTab();
    EXPECT_EQ(tabs.count(), 0);
}

TEST_F(Gui, SettingsDialogRewritesTheFileAsTypedAndAppliesIt)
{
    // The file is accepted as it stands and must be rewritten byte for byte when "yes" is pressed
    // with no edits. That includes " 16", "16,0", a negative screen width and a height of 100001.
    const std::string typed = crlfLines({"0", "2.5", " 16", "16,0", "10", "20", "30", "-5",
                                         "100001", "255", "255", "255", "/opt/jdk", "/opt/wtk"});
    writeSettingsFile(typed);
    auto window = startWindow();

    TSetup unchanged(folder.path());
    unchanged.show();
    QTest::mouseClick(unchanged.findChild<QToolButton *>("yes"), Qt::LeftButton);
    EXPECT_EQ(unchanged.result(), QDialog::Accepted);
    EXPECT_EQ(test::readFile(settingsFile(folder.path())), typed);
    // The second line's "2.5" is read as grid Y 2, and lines five to seven give the grid colour
    // 10, 20, 30.
    EXPECT_EQ(unchanged.settings().gridY, 2);
    EXPECT_EQ(unchanged.settings().gridColor, makeColour(10, 20, 30));
    EXPECT_EQ(unchanged.settings().screenWidth, -5);

    TSetup greener(folder.path());
    // Only the background colour changes. The written file keeps -5 and 100001 and then holds 0,
    // 255, 0 as lines ten to twelve, ahead of the JDK path.
    greener.setBackgroundColour(makeColour(0, 255, 0));
    greener.save();
    // applySettings passes the colour on to both the window's settings and the open project; 0,
    // 255, 0 packs to 65280.
    window->applySettings(greener.settings());
    const std::string written = test::readFile(settingsFile(folder.path()));
    EXPECT_NE(written.find("\r\n-5\r\n100001\r\n0\r\n255\r\n0\r\n/opt/jdk\r\n"), std::string::npos);
    EXPECT_EQ(window->project().bgColor, 65280u);
    EXPECT_EQ(window->settings().bgColor, 65280u);
}

// Shrinking is on for files that end before line 15; the checkbox writes "0" there to turn it
// off and leaves the line out again to turn it back on.
TEST_F(Gui, SettingsDialogTurnsShrinkingOffAndOnWithItsCheckbox)
{
    const std::string typed = crlfLines({"0", "0", "16", "16", "128", "128", "128", "176", "208",
                                         "255", "255", "255", "/opt/jdk", "/opt/wtk"});
    writeSettingsFile(typed);
    auto window = startWindow();

    // Each call opens a fresh dialog, which reads the file the previous call left, so the checkbox
    // state carries over between calls. The dialog is switched to its last page, the checkbox is
    // checked there, clicked and confirmed, and the result is applied to the window.
    const auto clickCheckboxAndConfirm = [&](bool expectedBefore) {
        TSetup dialog(folder.path());
        dialog.show();
        auto *pages = dialog.findChild<QTabWidget *>();
        // The checkbox is on the last page of the tab widget, and it must be visible before a
        // mouse click can reach it.
        pages->setCurrentIndex(pages->count() - 1);
        auto *shrink = dialog.findChild<QCheckBox *>("shrinkGames");
        EXPECT_TRUE(shrink->isVisible());
        EXPECT_EQ(shrink->text(), "Уменьшать архив игры");
        EXPECT_EQ(shrink->isChecked(), expectedBefore);
        QTest::mouseClick(shrink, Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QToolButton *>("yes"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        window->applySettings(dialog.settings());
    };

    clickCheckboxAndConfirm(true);
    // Turning shrinking off appends a fifteenth line "0", and loadSettings reads it back as off.
    EXPECT_EQ(test::readFile(settingsFile(folder.path())), typed + "0\r\n");
    EXPECT_FALSE(window->settings().shrinkGames);
    EXPECT_FALSE(loadSettings(folder.path()).settings.shrinkGames);

    clickCheckboxAndConfirm(false);
    // Turning it back on drops the fifteenth line, so the file is once more exactly as typed.
    EXPECT_EQ(test::readFile(settingsFile(folder.path())), typed);
    EXPECT_TRUE(window->settings().shrinkGames);
}

TEST_F(Gui, SettingsDialogRefusesWhatTheFileCannotHoldBeforeRewritingIt)
{
    const std::string typed = crlfLines({"0", "0", "16", "16", "128", "128", "128", "176", "208",
                                         "255", "255", "255", "/opt/jdk", "/opt/wtk"});
    writeSettingsFile(typed);
    // Grid values are refused by "Да"; a character the file cannot hold is refused as it is
    // typed.
    const TypedRefusal cases[] = {
        {"gridX", "nan", "nan", "начало сетки X: ожидалось число"},
        {"gridY", "-inf", "-inf", "начало сетки Y: ожидалось число"},
        {"gridWidth", "0", "0", "ширина сетки: ожидалось число не меньше 1"},
        {"gridWidth", "0,4", "0,4", "ширина сетки: ожидалось число не меньше 1"},
        {"gridHeight", "-16", "-16", "высота сетки: ожидалось число не меньше 1"},
        {"gridHeight", "широко", "широко", "высота сетки: ожидалось число"},
        {"jdkPath", "/opt/jdkΩ", "/opt/jdk",
         "поле «Путь к папке с JDK» содержит символ «Ω», которого нет в кодировке Windows-1251"},
        {"wtkPath", "/opt/wtk日", "/opt/wtk",
         "поле «Путь к папке с WTK» содержит символ «日», которого нет в кодировке Windows-1251"},
    };
    // Each case gets a fresh dialog over the untouched file, so one refusal cannot leave a value
    // for the next. The file must stay as written after every refused attempt.
    for (const TypedRefusal &c : cases) {
        TSetup dialog(folder.path());
        dialog.show();
        expectRefusal(dialog, c);
        EXPECT_EQ(test::readFile(settingsFile(folder.path())), typed) << c.typed;
    }

    // A folder chosen with the folder dialog reaches its field without the validator.
    TSetup chosen(folder.path());
    chosen.show();
    // setText skips the validator that filters typed characters, so the Ω reaches the field and
    // has to be refused by "yes". The dialog stays open and the file is unchanged.
    chosen.findChild<QLineEdit *>("wtkPath")->setText("/opt/wtkΩ");
    QTest::mouseClick(chosen.findChild<QToolButton *>("yes"), Qt::LeftButton);
    EXPECT_TRUE(chosen.isVisible());
    EXPECT_EQ(test::readFile(settingsFile(folder.path())), typed);
}

TEST_F(Gui, NameDialogCreatesByKindAndRefusesAnEmptyName)
{
    auto window = startWindow();
    const Project &project = window->project();
    ProjectDocument &document = window->document();
    document.createDefinition(ObjectKind::Fon, "небо");
    document.createDefinition(ObjectKind::Fon, "вода");

    // With no name given, "yes" keeps the dialog open and adds nothing, so the two background
    // objects made above are all there is.
    TfmSetup_ur empty(document);
    empty.start(CreatedKind::Fon);
    empty.show();
    empty.findChild<QPushButton *>("yes")->click();
    EXPECT_TRUE(empty.isVisible());
    EXPECT_EQ(project.fonCount, 2);

    struct Case
    {
        CreatedKind kind;
        const char *caption;
        const char *prompt;
        const char *name;
    };
    // The level and the background object both take "fon2", so a name used by one kind does not
    // block another kind. Each kind shows its own caption and prompt.
    for (const Case &c :
         {Case{CreatedKind::Level, "Создание нового уровня", "Введите название уровня", "fon2"},
          Case{CreatedKind::Fon, "Создание фонового объекта", "Введите название объекта", "fon2"},
          Case{CreatedKind::Active, "Создание активного уровня", "Введите название объекта",
               "герой"}}) {
        TfmSetup_ur dialog(document);
        dialog.start(c.kind);
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        EXPECT_EQ(dialog.findChild<QLabel *>("prompt")->text(), c.prompt);
        dialog.setName(c.name);
        dialog.show();
        dialog.findChild<QPushButton *>("yes")->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // The new background object comes third, after "небо" and "вода", and starts with an empty
    // map.
    EXPECT_EQ(project.fonCount, 3);
    EXPECT_EQ(project.fonObjects[3].name, "fon2");
    EXPECT_EQ(project.fonObjects[3].tilesWidth, 0);
    EXPECT_EQ(project.fonObjects[3].mapHeight, 0);
    EXPECT_EQ(project.levelCount, 1);
    EXPECT_EQ(project.levelNames[1], "fon2");
    EXPECT_EQ(project.activeCount, 1);
}

TEST_F(Gui, NameDialogRefusesForeignCharactersAndPictureFileClashes)
{
    auto window = startWindow();
    const Project &project = window->project();
    window->document().createDefinition(ObjectKind::Fon, "hero");
    // Together with "hero", this name sets up the clashes below. By the expected messages,
    // "hero.bmp" gives hero.png as "hero" does, and both "b:sky" and "a\sky.gif" give sky.png.
    // "logo.gif" gives logo.png, which the game's splash uses.
    window->document().createDefinition(ObjectKind::Active, "a\\sky.gif");

    struct Case
    {
        CreatedKind kind;
        TypedRefusal name;
    };
    // The first two cases are refused one character at a time, so the field keeps the text typed
    // before the foreign character. The other three go in whole and are refused by "Да".
    const Case cases[] = {
        {CreatedKind::Level,
         {"name", "Лесø", "Лес",
          "поле «Название» содержит символ «ø», которого нет в кодировке Windows-1251"}},
        {CreatedKind::Fon,
         {"name", "hero日", "hero",
          "поле «Название» содержит символ «日», которого нет в кодировке Windows-1251"}},
        {CreatedKind::Active,
         {"name", "hero.bmp", "hero.bmp",
          "название «hero.bmp» даёт файл картинки hero.png, который уже занят: фоновый объект "
          "«hero»"}},
        {CreatedKind::Fon,
         {"name", "b:sky", "b:sky",
          "название «b:sky» даёт файл картинки sky.png, который уже занят: активный объект "
          "«a\\sky.gif»"}},
        {CreatedKind::Active,
         {"name", "logo.gif", "logo.gif",
          "название «logo.gif» даёт файл картинки logo.png, который уже занят: заставка игры"}},
    };
    for (const Case &c : cases) {
        TfmSetup_ur dialog(window->document());
        dialog.start(c.kind);
        dialog.show();
        expectRefusal(dialog, c.name);
    }
    // None of the five refused names added anything: the counts are still those of the two objects
    // made above and no level.
    EXPECT_EQ(project.fonCount, 1);
    EXPECT_EQ(project.activeCount, 1);
    EXPECT_EQ(project.levelCount, 0);

    // A name set without typing is checked by "Да" as well; a level may share an object's name.
    TfmSetup_ur pasted(window->document());
    pasted.start(CreatedKind::Active);
    // setName skips typing, so the ä is only caught when "Да" is pressed, and the dialog stays
    // open.
    pasted.setName("герой\u00e4");
    pasted.show();
    QTest::mouseClick(pasted.findChild<QPushButton *>("yes"), Qt::LeftButton);
    EXPECT_TRUE(pasted.isVisible());
    EXPECT_EQ(project.activeCount, 1);
    TfmSetup_ur level(window->document());
    level.start(CreatedKind::Level);
    level.show();
    // Return accepts the dialog as "Да" does. "hero" is taken by a background object but is free
    // for a level, which becomes the last one.
    retype(level.findChild<QLineEdit *>("name"), "hero");
    QTest::keyClick(level.findChild<QLineEdit *>("name"), Qt::Key_Return);
    EXPECT_EQ(level.result(), QDialog::Accepted);
    EXPECT_EQ(project.levelNames[project.levelCount], "hero");
}

TEST_F(Gui, MidletDialogRefusesWhatTheManifestCannotHold)
{
    auto window = startWindow();
    const Project &project = window->project();
    const TypedRefusal cases[] = {
        {"midletVersion", "", "",
         "версия MIDlet'а «» должна состоять из двух или трёх чисел "
         "через точку, например 1.0 или 1.0.2"},
        {"midletVersion", "1", "1",
         "версия MIDlet'а «1» должна состоять из двух или трёх чисел "
         "через точку, например 1.0 или 1.0.2"},
        {"midletVersion", "1.0b", "1.0b",
         "версия MIDlet'а «1.0b» должна состоять из двух или "
         "трёх чисел через точку, например 1.0 или 1.0.2"},
        {"midletVersion", "1.0.0.1", "1.0.0.1",
         "версия MIDlet'а «1.0.0.1» должна состоять из двух или трёх чисел через точку, "
         "например 1.0 или 1.0.2"},
        {"midletName", "Игра™Ω", "Игра™",
         "поле «Название MIDLet'a» содержит символ «Ω», которого нет в кодировке Windows-1251"},
    };
    for (const TypedRefusal &c : cases) {
        TfmSetup_midp dialog(window->document());
        dialog.show();
        expectRefusal(dialog, c);
        // A refused dialog leaves the project's version at its startup value.
        EXPECT_EQ(project.midletVersion, "1.0");
    }

    // A line end would add a header to the manifest: pasting one is refused, and one that
    // reaches a field without typing (from a file) is refused by "Да".
    const QString injected = "x\nMIDlet-Jar-URL: http://evil";
    const QString lineEndRefused =
        "поле «Автор» содержит управляющий символ с кодом 10; такие символы недопустимы";
    TfmSetup_midp pasted(window->document());
    pasted.show();
    // Ctrl+V of text with a line break is refused whole: the field keeps "tolvakn", its startup
    // vendor, and the label names character code 10.
    auto *vendor = pasted.findChild<QLineEdit *>("midletVendor");
    QGuiApplication::clipboard()->setText(injected);
    vendor->setFocus();
    QTest::keyClick(vendor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(vendor->text(), "tolvakn");
    EXPECT_EQ(pasted.findChild<QLabel *>("refusal")->text(), lineEndRefused);
    // setText skips the paste filter, so the check on "Да" must catch the same line break with the
    // same message and leave the project's vendor alone.
    vendor->setText(injected);
    QTest::mouseClick(pasted.findChild<QPushButton *>("yes"), Qt::LeftButton);
    EXPECT_TRUE(pasted.isVisible());
    EXPECT_EQ(pasted.findChild<QLabel *>("refusal")->text(), lineEndRefused);
    EXPECT_EQ(project.midletVendor, "tolvakn");

    TfmSetup_midp accepted(window->document());
    accepted.show();
    retype(accepted.findChild<QLineEdit *>("midletName"), "Игра");
    // A version of three parts, one of them two digits long, is accepted along with a Cyrillic
    // name.
    retype(accepted.findChild<QLineEdit *>("midletVersion"), "2.10.3");
    QTest::mouseClick(accepted.findChild<QPushButton *>("yes"), Qt::LeftButton);
    EXPECT_EQ(accepted.result(), QDialog::Accepted);
    EXPECT_EQ(project.midletName, "Игра");
    EXPECT_EQ(project.midletVersion, "2.10.3");
}

TEST_F(Gui, NewProjectCommandsGiveTheStartupProjectAndForgetTheFile)
{
    // The thirteenth line sets the JDK path, which a new project must keep from the settings.
    writeSettingsFile(crlfLines({"0", "0", "16", "16", "128", "128", "128", "176", "208", "255",
                                 "0", "0", "/opt/jdk", ""}));
    auto window = startWindow();
    fillProject(*window);
    // Saving first gives the window a file, which each new project must then forget.
    prompts.fileToSave = folder / "projects" / "old.zor";
    ASSERT_TRUE(window->save());

    // Both new-project commands run, the menu one first. The toolbar one names the MIDlet
    // "Project1", and the menu one keeps the startup name "szor".
    for (bool fromToolbar : {false, true}) {
        // The edit marks the project modified, so the unsaved-changes question is asked. With
        // fillProject's two levels this gives three.
        window->document().createLevel("Подвал", 240, 320);
        // A modified project is offered for saving first; "Отмена" keeps it.
        prompts.unsavedChanges = SaveAnswer::Cancel;
        fromToolbar ? window->newProjectFromToolbar() : window->newProjectFromMenu();
        EXPECT_EQ(window->project().levelCount, 3);
        prompts.unsavedChanges = SaveAnswer::DontSave;
        // With "Нет" the project is replaced without being saved.
        fromToolbar ? window->newProjectFromToolbar() : window->newProjectFromMenu();

        const Project &project = window->project();
        EXPECT_EQ(project.eventCount, 0);
        EXPECT_EQ(project.levelActive[1].activePlacedCount, 0);
        EXPECT_EQ(project.fonCount, 0);
        EXPECT_EQ(project.fonObjects[1].name, "");
        EXPECT_EQ(project.levelCount, 0);
        EXPECT_EQ(project.levelNames[1], "");
        EXPECT_EQ(project.midletName, fromToolbar ? "Project1" : "szor");
        EXPECT_EQ(project.midletVendor, "tolvakn");
        EXPECT_EQ(project.bgColor, 255u);
        EXPECT_EQ(project.jdkPath, "/opt/jdk");
        EXPECT_EQ(window->windowTitle(), "ZOR Studio - [untitled]");
        EXPECT_FALSE(window->document().isModified());
        EXPECT_EQ(window->document().undoStack()->count(), 0);

        // The new project does not overwrite the previous project's file.
        prompts.fileToSave.reset();
        const int asked = prompts.saveQuestions;
        EXPECT_FALSE(window->save());
        EXPECT_EQ(prompts.saveQuestions, asked + 1);
        // Refilling means the next round's edit again gives three levels.
        fillProject(*window);
    }
    // Each round asked twice: once for the cancelled attempt and once for the one answered "Нет".
    EXPECT_EQ(prompts.unsavedQuestions, 4);
}

TEST_F(Gui, SavingAsksForAFileOnceAndCancellingSavesNothing)
{
    auto window = startWindow();
    fillProject(*window);

    // The prompts hold no file to save to, so save asks, gets nothing and writes nothing; the
    // folder stays empty.
    EXPECT_FALSE(window->save());
    EXPECT_EQ(prompts.saveQuestions, 1);
    EXPECT_TRUE(fs::is_empty(folder / "projects"));
    EXPECT_EQ(window->windowTitle(), "ZOR Studio - [untitled]");

    const fs::path file = folder / "projects" / "game.zor";
    prompts.fileToSave = file;
    // The title shows the file's stem, and projectDir follows the file's folder.
    ASSERT_TRUE(window->save());
    EXPECT_EQ(window->windowTitle(), "ZOR Studio - [game]");
    EXPECT_EQ(window->project().projectFile, file.string());
    EXPECT_EQ(window->project().projectDir, (folder / "projects").string());
    // A second save reuses the known file without asking again, so the count stays at two.
    EXPECT_TRUE(window->save());
    EXPECT_EQ(prompts.saveQuestions, 2);

    prompts.fileToSave.reset();
    // A cancelled save-as keeps the previous file and title.
    EXPECT_FALSE(window->saveAs());
    EXPECT_EQ(window->project().projectFile, file.string());
    EXPECT_EQ(window->windowTitle(), "ZOR Studio - [game]");

    // A file that cannot be written is reported and the project keeps its file.
    prompts.fileToSave = folder / "missing" / "other.zor";
    EXPECT_FALSE(window->saveAs());
    EXPECT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(window->project().projectFile, file.string());
    EXPECT_EQ(window->windowTitle(), "ZOR Studio - [game]");
}

TEST_F(Gui, TheFirstSaveAsNamesADefaultNamedGameAfterTheFile)
{
    const struct
    {
        bool fromToolbar;
        std::string midletName; // empty: the new project's own
        const char *file;
        const char *named;
        const char *afterCopy; // the name after a second "Сохранить как…", to "копия.zor"
    } cases[] = {
        {false, "", "Мой платформер.zor", "Мой платформер", "Мой платформер"},
        {true, "", "Лес, река.zor", "Лес река", "Лес река"},
        {false, "Моя игра", "другая.zor", "Моя игра", "Моя игра"},
        {true, "", "日本.zor", "Project1", "копия"},
    };
    // The file's stem becomes the MIDlet name only while the project still has its default name,
    // "szor" from the menu or "Project1" from the toolbar. The comma of "Лес, река" is dropped.
    // "日本" gives no name, so "Project1" stays the default and the next save-as to "копия.zor"
    // names it "копия". A name the user set is kept throughout.
    auto window = startWindow();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // "Нет" lets each new project replace the one left by the previous case without asking to
        // save it.
        prompts.unsavedChanges = SaveAnswer::DontSave;
        c.fromToolbar ? window->newProjectFromToolbar() : window->newProjectFromMenu();
        fillProject(*window);
        if (!c.midletName.empty())
            window->document().setMidletIdentity(c.midletName, "tolvakn", "1.0", "");
        // The rename must add no undo step and must not leave the project modified.
        const int steps = window->document().undoStack()->count();
        // The status bar is cleared so that a message can only come from this save-as.
        window->statusBar()->clearMessage();
        prompts.fileToSave = folder / "projects" / c.file;
        ASSERT_TRUE(window->saveAs());
        const Project &project = window->project();
        EXPECT_EQ(project.midletName, c.named);
        EXPECT_EQ(window->document().readFile(*prompts.fileToSave)->midletName, c.named)
            << "saved with it";
        EXPECT_EQ(window->document().undoStack()->count(), steps) << "no undo step";
        EXPECT_FALSE(window->document().isModified());
        // The status bar names the new name only when a rename happened, that is, when a default
        // name was replaced by something other than "Project1".
        const bool renamed = c.midletName.empty() && std::string(c.named) != "Project1";
        EXPECT_EQ(window->statusBar()->currentMessage().contains(c.named), renamed)
            << window->statusBar()->currentMessage().toStdString();

        // A name that is no longer the default stays at the next "Сохранить как…".
        prompts.fileToSave = folder / "projects" / "копия.zor";
        ASSERT_TRUE(window->saveAs());
        EXPECT_EQ(project.midletName, c.afterCopy);
    }

    // A file that cannot be written leaves the name as it was.
    window->newProjectFromMenu();
    prompts.fileToSave = folder / "missing" / "игра.zor";
    EXPECT_FALSE(window->saveAs());
    EXPECT_EQ(window->project().midletName, "szor");
}

TEST_F(Gui, OpeningReplacesTheProjectOnlyWhenTheFileWasRead)
{
    auto window = startWindow();
    fillProject(*window);
    ProjectDocument &document = window->document();
    const Project &project = window->project();
    const fs::path file = folder / "projects" / "castle.zor";
    prompts.fileToSave = file;
    ASSERT_TRUE(window->save());

    // These edits make the project modified and differ from the saved file, so each open below
    // asks about unsaved changes.
    document.createLevel("Подвал", 240, 320);
    document.createDefinition(ObjectKind::Fon, "вода");
    document.createDefinition(ObjectKind::Fon, "камень");

    // Cancelling the dialog and a broken file both leave the open project as it was.
    EXPECT_FALSE(window->openProject(true));
    const fs::path broken = folder / "projects" / "broken.zor";
    // The third line should be a number. The error names the file and the line, and the open
    // project keeps its three levels and three background objects.
    test::writeFile(broken, "1\r\nтрава\r\nnot a number\r\n");
    prompts.fileToOpen = broken;
    EXPECT_FALSE(window->openProject(false));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains("broken.zor:3")) << prompts.errors[0].toStdString();
    EXPECT_EQ(project.levelNames[3], "Подвал");
    EXPECT_EQ(project.fonCount, 3);
    EXPECT_TRUE(document.isModified());

    prompts.fileToOpen = file;
    ASSERT_TRUE(window->openProject(true));
    // Three questions in all, for the cancelled open, the broken file and this one, because the
    // project was still modified each time.
    EXPECT_EQ(prompts.unsavedQuestions, 3);
    EXPECT_EQ(project.eventCount, 1);
    EXPECT_EQ(project.events[1].condText, "Всегда");
    EXPECT_EQ(project.levelNames[2], "Замок");
    // The opened project shows its last level, 2, as current.
    EXPECT_EQ(document.currentLevel(), 2);
    // The project was saved under its default name, so the file carries its stem "castle" as the
    // MIDlet name.
    EXPECT_EQ(project.midletName, "castle");
    EXPECT_EQ(project.projectFile, file.string());
    EXPECT_EQ(window->windowTitle(), "ZOR Studio - [castle]");
    EXPECT_FALSE(document.isModified());
    // The file is read into a fresh project: nothing of the previous one shows through.
    EXPECT_EQ(project.fonCount, 1);
    EXPECT_EQ(project.fonObjects[2].name, "");
    EXPECT_EQ(project.levelNames[3], "");
    // Definitions are read as the editors show them.
    EXPECT_EQ(project.fonObjects[1].tileCols, 1);
    EXPECT_EQ(project.fonObjects[1].propValues[1], "0");
}

TEST_F(Gui, ClosingAsksOnlyForAModifiedProjectAndCancellingKeepsItOpen)
{
    auto window = startWindow();
    window->show();
    // An unmodified project closes without any question.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.unsavedQuestions, 0);

    window->show();
    window->document().createLevel("Лес", 240, 320);
    // An edit adds "*" to the title.
    EXPECT_EQ(window->windowTitle(), "ZOR Studio - [untitled]*");
    prompts.unsavedChanges = SaveAnswer::Cancel;
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    // The window stays open when the save the user asked for did not happen.
    prompts.unsavedChanges = SaveAnswer::Save;
    // The folder does not exist, so the requested save fails and the close is refused.
    prompts.fileToSave = folder / "missing" / "game.zor";
    EXPECT_FALSE(window->close());
    // No file chosen: the save does not happen, so the window stays open.
    prompts.fileToSave.reset();
    EXPECT_FALSE(window->close());
    // With a writable file, the save happens and the close goes ahead.
    prompts.fileToSave = folder / "projects" / "game.zor";
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(fs::exists(folder / "projects" / "game.zor"));

    // Replacing the pointer destroys the closed window; the new one starts clean.
    window = startWindow();
    window->show();
    window->document().createLevel("Лес", 240, 320);
    prompts.unsavedChanges = SaveAnswer::DontSave;
    // With "Нет" no file is asked for, and the close goes ahead without saving.
    const int asked = prompts.saveQuestions;
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.saveQuestions, asked);
}

TEST_F(Gui, ThePromptCancelsOnEscapeAndOnItsCloseBox)
{
    struct Case
    {
        const char *how;
        std::function<void(TfmSave_pr &)> answer;
        int result;
    };
    // Each answer maps to one of TfmSave_pr's result codes. Escape and the close box give the same
    // Cancel as the button.
    const Case cases[] = {
        {"Да", [](TfmSave_pr &d) { d.findChild<QPushButton *>("yes")->click(); }, TfmSave_pr::Save},
        {"Нет", [](TfmSave_pr &d) { d.findChild<QPushButton *>("no")->click(); },
         TfmSave_pr::DontSave},
        {"Отмена", [](TfmSave_pr &d) { d.findChild<QPushButton *>("cancel")->click(); },
         TfmSave_pr::Cancel},
        {"Esc",
         [](TfmSave_pr &d) {
             // The key event is sent straight to the dialog, so it arrives whether or not the
             // dialog is the active window.
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&d, &escape);
         },
         TfmSave_pr::Cancel},
        {"close box", [](TfmSave_pr &d) { d.close(); }, TfmSave_pr::Cancel},
    };
    for (const Case &c : cases) {
        // A fresh prompt for each case, so a result cannot be left over from the previous one.
        TfmSave_pr prompt;
        prompt.show();
        c.answer(prompt);
        EXPECT_FALSE(prompt.isVisible()) << c.how;
        EXPECT_EQ(prompt.result(), c.result) << c.how;
    }
}

TEST_F(Gui, ClickingTheSelectedTabShowsItsPanelAgain)
{
    auto window = startWindow();
    window->show();
    window->openEventsTab();
    // The panel is hidden directly while its tab stays selected, so the press below has to show it
    // again even though the selection does not change.
    window->workPanel(WorkPanel::Events)->hide();
    auto *bar = window->tabStrip().findChild<QTabBar *>();
    const QPointF centre = bar->tabRect(0).center();
    // The press is a raw event at the tab's centre, in both local and global coordinates, sent to
    // the tab bar.
    QMouseEvent press(QEvent::MouseButtonPress, centre, bar->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Events});
}

TEST_F(Gui, UndoAndRedoFromTheKeyboardShowWhatTheyChanged)
{
    auto window = startWindow();
    window->show();
    // Shortcuts reach only the active window, so the test waits until the window is active before
    // sending keys.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ProjectDocument &document = window->document();
    document.createLevel("Лес", 240, 320);
    document.renameLevel(1, "Чаща");

    // Two steps are on the stack, the creation and the rename, so the first Ctrl+Z undoes the
    // rename.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->project().levelNames[1], "Лес");
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->project().levelCount, 0);
    // Back at the clean state, the title loses its "*", and Undo is disabled because the stack is
    // at its start.
    EXPECT_EQ(window->windowTitle(), "ZOR Studio - [untitled]");
    EXPECT_FALSE(window->action(Command::Undo)->isEnabled());

    // Redoing shows the level the step made.
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->project().levelCount, 1);
    ASSERT_EQ(window->tabStrip().count(), 1);
    EXPECT_EQ(TabStrip::textOf(window->tabStrip().entry(0)), "Лес[Уровень]    ");
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Level});
    // Ctrl+Shift+Z is the second redo key, and it redoes the rename.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->project().levelNames[1], "Чаща");
    EXPECT_EQ(window->windowTitle(), "ZOR Studio - [untitled]*");

    // The History command shows a QUndoView over the document's stack.
    window->action(Command::History)->trigger();
    auto *history = window->findChild<QUndoView *>();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(history->model()->rowCount(), 3); // the start and two steps
}

TEST_F(Gui, CommandsAreOneActionEachWithTheirKeys)
{
    auto window = startWindow();
    struct Case
    {
        Command command;
        const char *text;
        const char *barText;
        QList<QKeySequence> keys;
    };
    // `text` is the menu text and `barText` the command bar's shorter icon text. Redo has two
    // keys, and they must come in the order listed.
    const Case cases[] = {
        {Command::NewFromToolbar, "Создать", "Создать", {QKeySequence("Ctrl+N")}},
        {Command::Open, "Открыть", "Открыть", {QKeySequence("Ctrl+O")}},
        {Command::Save, "Сохранить", "Сохранить", {QKeySequence("Ctrl+S")}},
        {Command::SaveAs, "Сохранить как...", "Сохранить как", {QKeySequence("Ctrl+Shift+S")}},
        {Command::Compile, "Компиляция", "Компил.", {QKeySequence("F9")}},
        {Command::Run, "Запуск jar", "Запуск", {QKeySequence("F5")}},
        {Command::Undo, "Отменить", "Отменить", {QKeySequence("Ctrl+Z")}},
        {Command::Redo,
         "Повторить",
         "Повторить",
         {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}},
    };
    for (const Case &c : cases) {
        QAction *action = window->action(c.command);
        EXPECT_EQ(action->text(), c.text);
        EXPECT_EQ(action->iconText(), c.barText);
        EXPECT_EQ(action->shortcuts(), c.keys) << c.text;
    }
    // The command bar's buttons run the menus' actions.
    EXPECT_EQ(window->findChild<QToolButton *>("Компил.")->defaultAction(),
              window->action(Command::Compile));

    // "Исходный код" follows "Запуск jar"; undo and redo end the "Файл" menu.
    QStringList file;
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        if (!menu->actions().contains(window->action(Command::Run)))
            continue;
        for (QAction *item : menu->actions())
            file << (item->isSeparator() ? "|" : item->text());
    }
    EXPECT_EQ(file, QStringList({"Открыть", "Создать", "Сохранить", "Сохранить как...", "Очистка",
                                 "Компиляция", "Запуск jar", "Исходный код", "Выход", "|",
                                 "Отменить", "Повторить", "История правок"}));
}

TEST(JavaKeywords, WordsBetweenDelimitersAreKeywordsRegardlessOfCase)
{
    struct Case
    {
        const char *text;
        std::vector<const char *> bold;
    };
    // By these cases, only whole words are reported and case does not matter. "try{" and "this;"
    // are not reported, a leading tab keeps "boolean" from matching, "return" is not reported, and
    // "newer" and "renew" do not contain a match.
    const Case cases[] = {
        {"public void run()", {"public", "void"}},
        {"int x", {"int"}},
        {"if(a)", {"if"}},
        {"try{ x; }", {}},
        {"Class String", {"Class", "String"}},
        {"return this;\r\nfor(int i=0;", {"for", "int"}},
        {"\tboolean b = false", {"false"}}, // only blanks are stripped, not tabs
        {"newer renew new", {"new"}},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        std::vector<QString> bold;
        // keywordRanges gives start and length pairs; each is cut from the text so that words can
        // be compared.
        for (const TextRange &range : keywordRanges(text))
            bold.push_back(text.mid(range.start, range.length));
        std::vector<QString> expected(c.bold.begin(), c.bold.end());
        EXPECT_EQ(bold, expected) << c.text;
    }
}

TEST_F(Gui, SourceViewerListsFoldersAndSetsKeywordsInBold)
{
    startApplication();
    const fs::path sources = folder / "projects" / "src";
    fs::create_directories(sources);
    fs::create_directories(folder / "System" / "draft");
    test::writeFile(sources / "A.java", "public void run() {\r\n}\r\n");
    test::writeFile(sources / "B.java", "// \xCF\xF0\xE8\xE2\xE5\xF2\r\nint x;\r\n");
    test::writeFile(sources / "C.java", "class C {}\r\n");
    test::writeFile(folder / "System" / "draft" / "Etap1.java", "class Etap1 {}\r\n");

    // The viewer gets the program root and the project folder. The project sources are written
    // under projects/src, and a separate file under System/draft.
    TFmCode_red viewer(folder.path(), (folder / "projects").string());
    viewer.show();
    // With nothing listed, opening entry 0 shows empty text.
    viewer.openFile(0);
    EXPECT_TRUE(viewer.text()->toPlainText().isEmpty());

    // Lists the three project sources, and only as many buttons as there are files are visible out
    // of fileButtonCount.
    viewer.listProjectSources();
    EXPECT_EQ(viewer.listedCount(), 3);
    for (int button = 0; button < TFmCode_red::fileButtonCount; ++button)
        EXPECT_EQ(viewer.fileButton(button)->isVisibleTo(&viewer), button < 3) << button;
    EXPECT_EQ(viewer.fileButton(1)->text(), "B.java");
    // The buttons share the viewer's width: with three listed, each is width/3 rounded by qRound.
    EXPECT_EQ(viewer.fileButton(1)->width(), qRound(viewer.width() / 3.0));

    viewer.openFile(1);
    // CRLF line ends are shown as plain line breaks.
    EXPECT_EQ(viewer.text()->toPlainText(), "// Привет\nint x;\n");
    viewer.openFile(0);
    const QTextBlock first = viewer.text()->document()->firstBlock();
    // Looks through the first block's format ranges for the one that covers the position. A
    // position outside every range counts as not bold.
    auto boldAt = [&](int position) {
        for (const QTextLayout::FormatRange &range : first.textFormats()) {
            if (position >= range.start && position < range.start + range.length)
                return range.format.fontWeight() == QFont::Bold;
        }
        return false;
    };
    // In "public void run()", positions 0 and 7 fall in the two keywords and 12 in "run".
    EXPECT_TRUE(boldAt(0));   // public
    EXPECT_TRUE(boldAt(7));   // void
    EXPECT_FALSE(boldAt(12)); // run
    // Text typed into the viewer is not written back: after closing, A.java still holds its
    // original bytes.
    viewer.text()->insertPlainText("edited ");
    viewer.close();
    EXPECT_EQ(test::readFile(sources / "A.java"), "public void run() {\r\n}\r\n");

    viewer.listTemplates();
    // The templates listing shows five files, and buttons up to index 4 are visible while index 5
    // is hidden.
    EXPECT_EQ(viewer.listedCount(), 5);
    EXPECT_EQ(viewer.fileButton(0)->text(), "Etap1.java");
    EXPECT_EQ(viewer.fileButton(1)->text(), "B.java");
    EXPECT_TRUE(viewer.fileButton(4)->isVisibleTo(&viewer));
    EXPECT_FALSE(viewer.fileButton(5)->isVisibleTo(&viewer));
    viewer.openFile(1);
    EXPECT_EQ(viewer.text()->toPlainText(), "edited public void run() {\n}\n");

    // "Игра" lists the game's generated sources, which the conversion writes to System/src.
    const fs::path generated = folder / "System" / "src";
    // Files are written straight into System/src, and the "game" button lists just these two.
    fs::create_directories(generated);
    test::writeFile(generated / "szor.java", "public class szor {}\r\n");
    test::writeFile(generated / "Etap1.java", "class Etap1 {}\r\n");
    viewer.show();
    QTest::mouseClick(viewer.findChild<QToolButton *>("game"), Qt::LeftButton);
    EXPECT_EQ(viewer.listedCount(), 2);
    for (int button = 0; button < TFmCode_red::fileButtonCount; ++button)
        EXPECT_EQ(viewer.fileButton(button)->isVisibleTo(&viewer), button < 2) << button;
    EXPECT_EQ(viewer.fileButton(0)->width(), rnd(viewer.width() / 2.0)); // 442.5 gives 442
    // Clicking each button opens its file, and the shown text with LF turned back into CRLF equals
    // the bytes on disk.
    for (int button = 0; button < 2; ++button) {
        QTest::mouseClick(viewer.fileButton(button), Qt::LeftButton);
        EXPECT_EQ(test::readFile(generated / viewer.fileButton(button)->text().toStdString()),
                  viewer.text()->toPlainText().replace("\n", "\r\n").toStdString());
    }
}

TEST_F(Gui, ConsoleShowsOutputAsItArrivesAndKeepsTheCaretAtTheStartOfErrors)
{
    TfrmConsole console;
    // start launches the console's shell in the folder; startError explains a failure.
    ASSERT_TRUE(console.start(folder.path())) << console.startError().toStdString();
    int finished = 0;
    QObject::connect(&console.processor(), &CommandProcessor::commandFinished,
                     [&finished] { ++finished; });

    // The shell prints "one ", sleeps a second and then prints the rest. The first part must show
    // while the command is still running, which shows that output is appended as it arrives.
    console.processor().send("printf 'one '; sleep 1; printf 'two\\n'");
    waitUntil([&] { return console.text().contains("one"); });
    EXPECT_EQ(finished, 0) << "the first piece should show before the command ends";
    waitUntil([&] { return finished == 1; });
    // Both parts end up on one line after the echoed command.
    EXPECT_TRUE(console.text().endsWith("\none two\n")) << console.text().toStdString();

    // This output goes to standard error. Once the command finishes, the caret must sit where that
    // output begins in the text.
    console.processor().send("printf 'Ошибка' >&2");
    waitUntil([&] { return finished == 2; });
    const QString text = console.text();
    const int errorStart = int(text.lastIndexOf("Ошибка"));
    ASSERT_GE(errorStart, 0) << text.toStdString();
    EXPECT_EQ(console.findChild<QPlainTextEdit *>()->textCursor().position(), errorStart);

    // empty clears the shown text.
    console.empty();
    EXPECT_TRUE(console.text().isEmpty());
}

TEST_F(Gui, ConsoleOpensCentredLetsItsTextBeCopiedAndStopsTheRunningTool)
{
    QWidget mainWindow;
    // The parent is placed away from the screen origin, so centring has to use the parent's frame.
    mainWindow.setGeometry(120, 90, 1000, 700);
    mainWindow.show();
    TfrmConsole console(&mainWindow);
    ASSERT_TRUE(console.start(folder.path())) << console.startError().toStdString();
    console.append("ERROR in Etap1.java (at line 3)\n", OutputKind::Output);
    console.show();
    // Centred on the parent's frame within two pixels, measured as a Manhattan distance.
    EXPECT_LE(
        (console.frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength(),
        2);

    // A drag over the text selects it, and the console stays open; Ctrl+C copies it.
    auto *text = console.findChild<QPlainTextEdit *>();
    // Turns a character position into a point in the viewport at the centre of the caret rectangle
    // there, which the mouse events below use.
    const auto pointAt = [text](int position) {
        QTextCursor cursor(text->document());
        cursor.setPosition(position);
        return text->cursorRect(cursor).center();
    };
    // Dragging from position 0 to 19 selects the first nineteen characters, "ERROR in Etap1.java",
    // and must not close the console.
    QTest::mousePress(text->viewport(), Qt::LeftButton, {}, pointAt(0));
    QTest::mouseMove(text->viewport(), pointAt(19));
    QTest::mouseRelease(text->viewport(), Qt::LeftButton, {}, pointAt(19));
    EXPECT_TRUE(console.isVisible());
    EXPECT_EQ(text->textCursor().selectedText(), "ERROR in Etap1.java");
    // The clipboard is cleared first, so the text found afterwards can only come from Ctrl+C.
    QApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "ERROR in Etap1.java");

    // "Стоп" is there while a command runs and ends it; the console goes on.
    auto *stop = console.findChild<QPushButton *>("stop");
    EXPECT_EQ(stop->text(), "Стоп");
    // Stop is disabled while nothing runs and becomes enabled as soon as a command is sent.
    EXPECT_FALSE(stop->isEnabled());
    QSignalSpy finished(&console.processor(), &CommandProcessor::commandFinished);
    console.processor().send("sleep 600");
    EXPECT_TRUE(stop->isEnabled());
    QTest::mouseClick(stop, Qt::LeftButton);
    waitUntil([&] { return finished.size() == 1; });
    // The signal's second argument is the exit status, and a stopped command reports
    // stoppedStatus.
    EXPECT_EQ(finished.at(0).at(1).toInt(), CommandProcessor::stoppedStatus);
    EXPECT_FALSE(stop->isEnabled());
    // The processor still takes commands after a stop, and their output shows.
    console.processor().send("echo still here");
    waitUntil([&] { return finished.size() == 2; });
    EXPECT_TRUE(console.text().endsWith("still here\n")) << console.text().toStdString();

    // Esc and "OK" put it away.
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(console.isVisible());
    console.show();
    QTest::mouseClick(console.findChild<QPushButton *>("ok"), Qt::LeftButton);
    EXPECT_FALSE(console.isVisible());
}

TEST_F(Gui, CompileBuildsTheArchiveThroughTheConsoleAndReportsFailures)
{
    const fs::path root = folder / "program folder";
    // ZOR_BUILD_FIXTURES and ZOR_WTK_DIR are defined when the test is compiled. The program folder
    // is copied so the build can write into it, and its name contains a blank. The toolkit is
    // linked rather than copied.
    fs::copy(ZOR_BUILD_FIXTURES "/programfolder", root, fs::copy_options::recursive);
    fs::create_directory_symlink(ZOR_WTK_DIR, root / "wtk");
    fs::create_directories(root / "projects");
    auto window = std::make_unique<TMainform>(StartupOptions{root, false, &prompts});
    prompts.fileToOpen = ZOR_BUILD_FIXTURES "/fixture.zor";
    ASSERT_TRUE(window->openProject(true));
    const fs::path archive = root / "System/bin/Fixture.jar";
    int builds = 0;
    // finished fires once per compile; the handler counts the builds and keeps the last result,
    // which waitUntil polls for.
    BuildResult last;
    QObject::connect(&window->buildPipeline(), &BuildPipeline::finished,
                     [&](const BuildResult &result) {
                         ++builds;
                         last = result;
                     });

    window->compile();
    waitUntil([&] { return builds == 1; });
    EXPECT_TRUE(last.succeeded()) << last.message << window->console().text().toStdString();
    EXPECT_TRUE(fs::exists(archive));
    EXPECT_TRUE(window->console().isVisible());
    // The first thing in the console is the compiler call with -source 1.3.
    EXPECT_TRUE(window->console().text().startsWith("ecj -source 1.3"));
    // Success is said in words, in the console and the status bar.
    const QString built = QString::fromStdString(message(Msg::BuildSucceeded, archive));
    EXPECT_TRUE(window->console().text().contains(built));
    EXPECT_EQ(window->statusBar()->currentMessage(), built);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();

    // A compile error stays in the console with the reason after it.
    test::writeFile(root / "System/draft/etap0.java", "public class Etap0 { broken }");
    window->compile();
    waitUntil([&] { return builds == 2; });
    EXPECT_EQ(last.failedStep, BuildStep::Compile);
    EXPECT_TRUE(window->console().text().contains("ERROR in"));
    EXPECT_TRUE(window->console().text().contains(QString::fromStdString(last.message)));
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_TRUE(prompts.errors.isEmpty());

    // A conversion that cannot run is shown in a message; no tool starts.
    fs::remove(root / "System/draft/Etap1.java");
    window->console().empty();
    window->compile();
    waitUntil([&] { return builds == 3; });
    EXPECT_EQ(last.failedStep, BuildStep::Conversion);
    EXPECT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(window->console().text().isEmpty());

    // Without an archive the run command starts nothing; cleaning removes what the conversion
    // wrote and leaves the user's files.
    window->runGame();
    // The run command adds no error prompt of its own when there is no archive.
    EXPECT_TRUE(prompts.errors.size() == 1);
    test::writeFile(root / "notes.txt", "the user's");
    // MANIFEST.MF in the root is among what the conversion wrote, while notes.txt is a file the
    // user made.
    ASSERT_TRUE(fs::exists(root / "MANIFEST.MF"));
    window->cleanBuildOutput();
    EXPECT_FALSE(fs::exists(root / "MANIFEST.MF"));
    EXPECT_TRUE(fs::exists(root / "notes.txt"));
}

namespace {

// The toolkit's pieces that the build looks for before its first tool, where a test's own
// scripts do not stand in for them.
void writeToolkitRest(const fs::path &wtk)
{
    // Tools that the test has already written as scripts are kept. Missing ones become scripts
    // that exit 0, and the three library jars are written as empty files.
    for (const char *tool : {"bin/preverify", "bin/archive"}) {
        if (!fs::exists(wtk / tool))
            test::writeScript(wtk / tool, "exit 0\n");
    }
    fs::create_directories(wtk / "lib");
    for (const char *library : {"cldcapi11.jar", "midpapi20.jar", "midp-api.jar"})
        test::writeFile(wtk / "lib" / library, "");
}

} // namespace

TEST_F(Gui, ForeignCodeIsConvertedOnlyWhenAllowedForTheSession)
{
    const fs::path root = folder / "program folder";
    fs::copy(ZOR_BUILD_FIXTURES "/programfolder", root, fs::copy_options::recursive);
    fs::create_directories(root / "projects");
    const fs::path tools = folder / "tools";
    // The compiler fails at once: a build that gets to it has converted the project.
    test::writeScript(tools / "ecj", "exit 1\n");
    writeToolkitRest(root / "wtk");
    // Keeps the tools folder, with its failing ecj script, where the build finds its compiler for
    // as long as `path` lives.
    const test::PathWithFolder path(tools);
    auto window = std::make_unique<TMainform>(StartupOptions{root, false, &prompts});
    // The fixture is read without being opened and then given an event whose condition code ends
    // the condition early and adds a statement of its own. Replacing the project reports one
    // foreign item in the status bar.
    std::unique_ptr<Project> hostile =
        window->document().readFile(ZOR_BUILD_FIXTURES "/fixture.zor");
    hostile->eventCount = 1;
    hostile->events[1].condText = "Всегда";
    hostile->events[1].condCode = "(obtime>0)){}System.exit(0);if((false)";
    window->document().replaceProject(std::move(hostile));
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
              message(Msg::ForeignCodeLoaded, 1));
    std::optional<BuildResult> last;
    QObject::connect(&window->buildPipeline(), &BuildPipeline::finished,
                     [&](const BuildResult &result) { last = result; });
    const auto build = [&] {
        last.reset();
        window->compile();
        waitUntil([&] { return last.has_value(); });
    };

    // Refusing the question ends the build at conversion, with one question that lists the event
    // and one error that gives the count.
    prompts.confirmAnswer = false;
    build();
    EXPECT_EQ(last->failedStep, BuildStep::Conversion);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].startsWith("В проекте элементов событий с чужим кодом: 1."));
    EXPECT_TRUE(prompts.questions[0].contains("событие 1 ("));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains("элементов с чужим кодом: 1"));

    // Allowing it lets conversion pass, so the build reaches the compiler script, which exits 1.
    prompts.confirmAnswer = true;
    build();
    EXPECT_EQ(last->failedStep, BuildStep::Compile) << last->message;
    EXPECT_EQ(prompts.questions.size(), 2);
    // Allowed once, the project's foreign code is not asked about again in this session...
    build();
    EXPECT_EQ(last->failedStep, BuildStep::Compile);
    EXPECT_EQ(prompts.questions.size(), 2);
    // ...but another project's is.
    std::unique_ptr<Project> other = window->document().readFile(ZOR_BUILD_FIXTURES "/fixture.zor");
    other->eventCount = 1;
    other->events[1].condText = "Всегда";
    other->events[1].condCode = "(obtime>0)){}System.exit(0);if((false)";
    window->document().replaceProject(std::move(other));
    prompts.confirmAnswer = false;
    build();
    EXPECT_EQ(last->failedStep, BuildStep::Conversion);
    EXPECT_EQ(prompts.questions.size(), 3);
}

TEST_F(Gui, TheConsolesStopEndsAHangingBuildWhichReportsThatItWasStopped)
{
    const fs::path root = folder / "program folder";
    fs::copy(ZOR_BUILD_FIXTURES "/programfolder", root, fs::copy_options::recursive);
    fs::create_directories(root / "projects");
    const fs::path tools = folder / "tools";
    test::writeScript(tools / "ecj", "exit 0\n");
    // preverify is a script that hangs after writing a child process's id to tools/child.
    test::writeScript(root / "wtk/bin/preverify", test::hangingTool(false, tools / "child"));
    writeToolkitRest(root / "wtk");
    const test::PathWithFolder path(tools);
    auto window = std::make_unique<TMainform>(StartupOptions{root, false, &prompts});
    prompts.fileToOpen = ZOR_BUILD_FIXTURES "/fixture.zor";
    ASSERT_TRUE(window->openProject(true));
    std::optional<BuildResult> result;
    QObject::connect(&window->buildPipeline(), &BuildPipeline::finished,
                     [&](const BuildResult &finished) { result = finished; });

    window->compile();
    // Once that file exists, the build is inside preverify, so Stop hits a running tool that has a
    // child.
    waitUntil([&] { return fs::exists(tools / "child"); });
    const std::string child = test::firstLine(tools / "child");
    QTest::mouseClick(window->console().findChild<QPushButton *>("stop"), Qt::LeftButton);
    waitUntil([&] { return result.has_value(); });
    EXPECT_TRUE(result->stopped);
    EXPECT_TRUE(window->console().text().contains(QString::fromStdString(result->message)));
    // The message names the step that was running when Stop was pressed, and the console shows it.
    EXPECT_EQ(result->message, message(Msg::BuildStopped, buildStepName(BuildStep::Preverify)));
    // The child of the stopped tool must end too, not only the tool itself.
    waitUntil([&] { return test::processGone(child); });
    // The console's processor keeps running afterwards, ready for later commands.
    EXPECT_TRUE(window->console().processor().isRunning());
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
}

TEST(StudioStart, ShowsTheVersionAndRefusesAProgramFolderThatBreaksTheTools)
{
    startApplication();
    const TAboutBox about;
    bool versionShown = false;
    // The version may be on any of the about box's labels, so all of them are searched.
    for (const QLabel *label : about.findChildren<QLabel *>())
        versionShown |= label->text().contains("Версия " + QString::fromUtf8(programVersion()));
    EXPECT_TRUE(versionShown);

    test::TemporaryFolder folder;
    // A root whose name contains a line break must be refused before any folder is made.
    const fs::path root = folder / "a\nb";
    QString shown;
    // The refusal is a modal message box. The zero-delay timer runs once its event loop has
    // started, records the text and closes the box so that openStudioFolders can return.
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->close();
        }
    });
    EXPECT_FALSE(openStudioFolders(root));
    // The message is the printable form of the path, a colon and a blank, and then the line-break
    // message.
    EXPECT_EQ(shown.toStdString(),
              printable(root.string()) + ": " + message(Msg::ProgramFolderHasLineBreak));
    EXPECT_FALSE(fs::exists(root));
}

TEST(StudioArguments, ReadTheCommandLineAndRefuseMisuse)
{
    struct Case
    {
        std::vector<std::string> arguments;
        StudioArguments expected;
        const char *error; // a part of the message when the line is refused
    };
    // By these cases StudioArguments holds root, splash flag, file and help flag in that order.
    // --no-splash clears the second, --help sets the last, "-" is taken as a file name, and --root
    // may follow the file. A missing or empty folder after --root, an unknown option and a second
    // file are all refused.
    const Case cases[] = {
        {{}, {}, nullptr},
        {{"--root", "/opt/zor", "--no-splash", "demo.zor"},
         {"/opt/zor", false, "demo.zor", false},
         nullptr},
        {{"demo.zor", "--root", "dir"}, {"dir", true, "demo.zor", false}, nullptr},
        {{"--help"}, {std::nullopt, true, std::nullopt, true}, nullptr},
        {{"-"}, {std::nullopt, true, "-", false}, nullptr},
        {{"--root"}, {}, "после --root нужна папка"},
        {{"--root", ""}, {}, "после --root нужна папка"},
        {{"--splash"}, {}, "неизвестный параметр: --splash"},
        {{"a.zor", "b.zor"}, {}, "указаны ещё: b.zor"},
    };
    for (const Case &c : cases) {
        // The joined line serves only to name the case in failure messages.
        std::string line;
        for (const std::string &argument : c.arguments)
            line += argument + " ";
        if (c.error) {
            // A refused line must throw Error, and its message must contain the expected part;
            // returning normally is a failure.
            try {
                parseStudioArguments(c.arguments);
                ADD_FAILURE() << "accepted: " << line;
            } catch (const Error &error) {
                EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << line;
            }
        } else {
            EXPECT_EQ(parseStudioArguments(c.arguments), c.expected) << line;
        }
    }
}

namespace {

// The levels of a recovery copy as they are on disk now, or nothing while there is none.
std::optional<int> levelsInCopy(const fs::path &copy)
{
    // Used with waitUntil to poll until the autosave has written a given number of levels.
    if (!fs::exists(copy))
        return std::nullopt;
    auto read = std::make_unique<Project>();
    loadProject(*read, copy);
    return read->levelCount;
}

// A project of one level "Лес" saved as `file`, which it stands for.
std::unique_ptr<Project> savedForest(const fs::path &file)
{
    auto project = std::make_unique<Project>();
    // Starts from the startup values, with the file's folder as the project folder, and saves one
    // level. Only after saving is the file name recorded in the returned project, as a project
    // loaded from that file would have it.
    applyStartupValues(*project, file.parent_path().string());
    createLevel(*project, "Лес");
    saveProject(*project, file);
    project->projectFile = file.string();
    return project;
}

} // namespace

TEST_F(Gui, AutosaveWritesWhileModifiedAndRemovesTheCopyWhenSavedOrEndingInOrder)
{
    const fs::path projectFile = folder / "projects" / "demo.zor";
    auto project = savedForest(projectFile);
    // The copy sits beside the project file, with ".autosave" added to its name.
    const fs::path copy = projectFile.string() + ".autosave";
    // The Autosave gets the project through the callback every time it writes, with a 20 ms
    // interval, so later edits to `project` show up in the copy.
    auto autosave = std::make_unique<Autosave>(
        folder.path(), [&project]() -> const Project & { return *project; },
        std::chrono::milliseconds(20));

    // Nothing is written while the project is as saved.
    QDeadlineTimer quiet(200);
    while (!quiet.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(fs::exists(copy));

    autosave->setModified(true);
    waitUntil([&copy] { return levelsInCopy(copy) == 1; });
    // A written copy is entered in the recovery index together with the file it belongs to.
    EXPECT_EQ(RecoveryIndex(folder.path()).entries(),
              (std::vector<RecoveryEntry>{{copy, projectFile}}));
    // The edit reaches the next write through the callback, and the copy grows to two levels.
    createLevel(*project, "Замок");
    waitUntil([&copy] { return levelsInCopy(copy) == 2; });

    // Saved: the copy goes, and a write that was under way does not bring it back.
    autosave->writeNow();
    autosave->setModified(false);
    autosave->waitForWorker();
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(RecoveryIndex(folder.path()).entries().empty());

    autosave->setModified(true);
    waitUntil([&copy] { return fs::exists(copy); });
    // Destroying the Autosave is an orderly end and removes both the copy and its index entry.
    autosave.reset();
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(RecoveryIndex(folder.path()).entries().empty());
}

TEST_F(Gui, AutosaveSaysOnceThatItCannotWrite)
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, folder.path());
    // The project's folder cannot be made: a plain file stands where it would be.
    test::writeFile(folder / "plain", "");
    // The project file's folder is a plain file, so no copy beside it can be written.
    project->projectFile = (folder / "plain" / "demo.zor").string();
    Autosave autosave(
        folder.path(), [&project]() -> const Project & { return *project; },
        std::chrono::milliseconds(10));
    QStringList failures;
    QObject::connect(&autosave, &Autosave::failed,
                     [&failures](const QString &message) { failures << message; });
    int attempts = 0;
    autosave.setModified(true);
    // Five forced writes, each waited for and with its signals delivered, all fail, and yet
    // `failed` fires once.
    while (attempts < 5) {
        autosave.writeNow();
        autosave.waitForWorker();
        QCoreApplication::processEvents();
        ++attempts;
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith("не удаётся записать резервную копию проекта: "))
        << failures[0].toStdString();
}

TEST_F(Gui, StudioKeepsACopyThatAStudioBesideItRestoredWhileTheUserWasAsked)
{
    const fs::path projectFile = folder / "projects" / "forest.zor";
    const fs::path copy = projectFile.string() + ".autosave";
    auto project = savedForest(projectFile);
    createLevel(*project, "Замок");
    RecoveryCopy(folder.path()).write(*project);
    // The copy is dated five seconds after the project file, so it is newer than the file.
    fs::last_write_time(copy, fs::last_write_time(projectFile) + std::chrono::seconds(5));

    // Both studios offered the copy; the other one's user restored it first.
    struct Racing : ScriptedPrompts
    {
        RecoveryCopy other;
        explicit Racing(const fs::path &folder)
            : other(folder)
        {}
        // While the question is being asked, the other RecoveryCopy adopts the copy, as a second
        // studio beside this one would do.
        RecoveryChoice recoverProject(const fs::path &project, const QDateTime &written) override
        {
            other.adopt({project.string() + ".autosave", project});
            return ScriptedPrompts::recoverProject(project, written);
        }
    } racing(folder.path());
    // The user here answers Discard, but the copy must stay, because the other studio took it
    // first.
    racing.recoveryAnswer = RecoveryChoice::Discard;
    // The studio gets the window's options, no file to open and a one-hour interval, long enough
    // that nothing timed happens during the test.
    Studio studio({{folder.path(), false, &racing}, std::nullopt, std::chrono::hours(1)});
    EXPECT_EQ(racing.recoveryQuestions, std::vector<fs::path>{projectFile});
    EXPECT_TRUE(fs::exists(copy));
    // The index still lists the copy with its project file.
    EXPECT_EQ(RecoveryIndex(folder.path()).entries(),
              (std::vector<RecoveryEntry>{{copy, projectFile}}));
}

TEST_F(Gui, StudioStartsAndSaysSoWhenTheRecoveryListCannotBeLocked)
{
    const fs::path copy = folder / "projects" / "untitled.zor.autosave";
    test::writeFile(copy, "copy");
    // An untitled copy is listed with an empty project file.
    RecoveryIndex(folder.path()).add({copy, ""});
    const fs::path lockFile = folder / "System" / "recovery.lock";
    // The lock file is replaced by a directory of that name, so the recovery list cannot be
    // locked.
    fs::remove(lockFile);
    fs::create_directory(lockFile);
    Studio studio({{folder.path(), false, &prompts}, std::nullopt, std::chrono::hours(1)});
    // The studio still starts. No recovery question is asked, one error explains why, and the copy
    // is left as it was.
    EXPECT_TRUE(prompts.recoveryQuestions.empty());
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].startsWith("не удаётся восстановить резервную копию проекта: "))
        << prompts.errors[0].toStdString();
    EXPECT_TRUE(fs::exists(copy));
}

namespace {

// A virtual X server for the programs a test starts; it stops with the object.
class VirtualScreen
{
public:
    VirtualScreen()
    {
        // Xvfb picks a free display and writes its number to standard output.
        m_server.start("Xvfb",
                       {"-displayfd", "1", "-screen", "0", "1292x776x24", "-nolisten", "tcp"});
        // Waits up to 30 s for the display number line and stops early if the server exits first.
        QDeadlineTimer deadline(30000);
        while (!m_server.canReadLine() && !deadline.hasExpired() &&
               m_server.state() != QProcess::NotRunning)
            m_server.waitForReadyRead(100);
        if (m_server.canReadLine())
            m_display = ":" + QString::fromUtf8(m_server.readLine()).trimmed();
    }
    // Terminates the server and waits up to 10 s for it to end.
    ~VirtualScreen()
    {
        m_server.terminate();
        m_server.waitForFinished(10000);
    }

    // Empty when the server did not start.
    const QString &display() const { return m_display; }

    // Runs xdotool on this screen and returns what it printed; fails the test when it fails.
    QString xdotool(const QStringList &arguments) const
    {
        // DISPLAY is set only in the tool's environment, so the test process keeps its own
        // display.
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_display);
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        // A run that does not finish within 90 s is killed, and the test fails with the command
        // and its error output.
        const bool finished = tool.waitForFinished(90000);
        if (!finished)
            tool.kill();
        EXPECT_TRUE(finished && tool.exitCode() == 0)
            << "xdotool " << arguments.join(' ').toStdString() << ": "
            << tool.readAllStandardError().toStdString();
        // Output is trimmed so that a window id it prints can be passed straight back as an
        // argument.
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace

TEST_F(Gui, KilledStudiosWorkIsOfferedBackAndRestoredAtTheNextStart)
{
    const fs::path projectFile = folder / "projects" / "forest.zor";
    // The saved file holds one level, "Лес".
    savedForest(projectFile);
    // Where the command bar's "Уровень" lies in a window of the studio's size.
    QPoint levelButton;
    {
        auto window = startWindow();
        // The window gets the same size as the virtual screen below, and the button's point is
        // taken relative to the window.
        window->resize(1292, 776);
        window->show();
        QCoreApplication::processEvents();
        auto *button = window->findChild<QToolButton *>("Уровень");
        ASSERT_NE(button, nullptr);
        levelButton = button->mapTo(window.get(), button->rect().center());
    }

    VirtualScreen screen;
    ASSERT_FALSE(screen.display().isEmpty()) << "Xvfb did not start";
    QProcess studio;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", screen.display());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // The started studio reads ZOR_AUTOSAVE_SECONDS. Set to 1, the copy is written soon after the
    // edit.
    environment.insert("ZOR_AUTOSAVE_SECONDS", "1");
    studio.setProcessEnvironment(environment);
    // The studio's output goes to the test's own streams.
    studio.setProcessChannelMode(QProcess::ForwardedChannels);
    // The studio gets the root, starts with no splash, and is told to open the saved file.
    studio.start(ZOR_STUDIO_PATH,
                 {"--root", toQString(folder.path()), "--no-splash", toQString(projectFile)});
    ASSERT_TRUE(studio.waitForStarted());

    // The edit: a level made with the command bar's "Уровень" and the name dialog.
    const QString window = screen.xdotool(
        {"search", "--sync", "--onlyvisible", "--name", "ZOR Studio - \\[forest\\]"});
    // The click on the command bar's button opens the name dialog for a new level.
    screen.xdotool({"mousemove", "--window", window, QString::number(levelButton.x()),
                    QString::number(levelButton.y()), "click", "1"});
    // The dialog is found by its caption and focused before "Forest" is typed and Return pressed.
    const QString dialog = screen.xdotool({"search", "--sync", "--name", "Создание нового уровня"});
    screen.xdotool({"windowfocus", "--sync", dialog});
    screen.xdotool({"type", "--delay", "20", "Forest"});
    screen.xdotool({"key", "Return"});

    const fs::path copy = projectFile.string() + ".autosave";
    // Two levels in the copy means the autosave has written the edit. SIGKILL then ends the studio
    // without giving it a chance to remove the copy.
    waitUntil([&copy] { return levelsInCopy(copy) == 2; });
    kill(pid_t(studio.processId()), SIGKILL);
    studio.waitForFinished();
    ASSERT_TRUE(fs::exists(copy));

    // The next start offers the copy; restored, it is the modified project of the same file.
    prompts.recoveryAnswer = RecoveryChoice::Restore;
    {
        // A studio in this process, started over the same folder, finds the copy the killed one
        // left.
        Studio again({{folder.path(), false, &prompts}, std::nullopt, std::chrono::hours(1)});
        EXPECT_EQ(prompts.recoveryQuestions, std::vector<fs::path>{projectFile});
        const Project &project = again.window().document().project();
        ASSERT_EQ(project.levelCount, 2);
        EXPECT_EQ(project.levelNames[2], "Forest");
        EXPECT_EQ(project.projectFile, projectFile.string());
        EXPECT_TRUE(again.window().document().isModified());
        EXPECT_TRUE(again.window().windowTitle().endsWith("*"));
        // Saving removes the copy once the autosave worker is done, and the saved file holds the
        // restored level.
        ASSERT_TRUE(again.window().save());
        again.autosave().waitForWorker();
        EXPECT_FALSE(fs::exists(copy));
    }
    auto saved = std::make_unique<Project>();
    loadProject(*saved, projectFile);
    EXPECT_EQ(saved->levelNames[2], "Forest");
    EXPECT_TRUE(RecoveryIndex(folder.path()).entries().empty());
}

TEST_F(Gui, StudioOpensTheFileOfTheCommandLineOrStartsEmptyWithTheError)
{
    const fs::path projectFile = folder / "projects" / "forest.zor";
    savedForest(projectFile);
    {
        // The second option is the file to open at start, and it opens unmodified.
        Studio studio({{folder.path(), false, &prompts}, projectFile, std::chrono::hours(1)});
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
        EXPECT_EQ(studio.window().windowTitle(), "ZOR Studio - [forest]");
        EXPECT_EQ(studio.window().document().project().levelNames[1], "Лес");
        EXPECT_FALSE(studio.window().document().isModified());
    }

    const fs::path broken = folder / "projects" / "broken.zor";
    // The first file's third line is not a number, and the second file does not exist. Each must
    // give one error naming the file, and an untitled, empty, unmodified project.
    test::writeFile(broken, "1\r\nтрава\r\nx\r\n");
    for (const fs::path &file : {broken, folder / "projects" / "missing.zor"}) {
        prompts.errors.clear();
        Studio studio({{folder.path(), false, &prompts}, file, std::chrono::hours(1)});
        ASSERT_EQ(prompts.errors.size(), 1) << file;
        EXPECT_TRUE(prompts.errors[0].contains(toQString(file.filename())))
            << prompts.errors[0].toStdString();
        EXPECT_EQ(studio.window().windowTitle(), "ZOR Studio - [untitled]");
        EXPECT_EQ(studio.window().document().project().fonCount, 0);
        EXPECT_FALSE(studio.window().document().isModified());
    }
}

TEST_F(Gui, StudioOffersANewerCopyAndDoesWhatTheAnswerSays)
{
    const fs::path projectFile = folder / "projects" / "forest.zor";
    const fs::path copy = projectFile.string() + ".autosave";
    struct Case
    {
        RecoveryChoice answer;
        int levels;       // in the open project afterwards
        bool copyStays;   // until the project is saved, or for the next start
        bool offeredNext; // at the start after this one
    };
    const Case cases[] = {
        {RecoveryChoice::Restore, 2, true, false},
        {RecoveryChoice::Discard, 0, false, false},
        {RecoveryChoice::KeepForLater, 0, true, true},
    };
    for (const Case &c : cases) {
        // Each case starts from a freshly saved one-level file and a two-level copy dated after
        // it.
        auto project = savedForest(projectFile);
        createLevel(*project, "Замок");
        // A run that ended without removing its copy, as a crash does.
        RecoveryCopy(folder.path()).write(*project);
        fs::last_write_time(copy, fs::last_write_time(projectFile) + std::chrono::seconds(5));

        prompts.recoveryQuestions.clear();
        prompts.recoveryAnswer = c.answer;
        {
            Studio studio({{folder.path(), false, &prompts}, std::nullopt, std::chrono::hours(1)});
            EXPECT_EQ(prompts.recoveryQuestions, std::vector<fs::path>{projectFile});
            EXPECT_EQ(studio.window().document().project().levelCount, c.levels);
            // A restored project has two levels and is modified. After Discard or KeepForLater the
            // window holds the empty startup project.
            EXPECT_EQ(studio.window().document().isModified(), c.levels > 0);
            studio.autosave().waitForWorker();
            EXPECT_EQ(fs::exists(copy), c.copyStays);
            // Closing without saving is an orderly end: a restored project's copy goes.
        }
        // A second start answers KeepForLater and records whether the copy is offered again.
        prompts.recoveryQuestions.clear();
        prompts.recoveryAnswer = RecoveryChoice::KeepForLater;
        Studio next({{folder.path(), false, &prompts}, std::nullopt, std::chrono::hours(1)});
        EXPECT_EQ(prompts.recoveryQuestions.size(), c.offeredNext ? 1u : 0u);
        // The copy and its index entry are removed so the next case starts with neither.
        fs::remove(copy);
        RecoveryIndex(folder.path()).remove(copy);
    }

    // A copy that cannot be read is reported and left for later, never deleted.
    test::writeFile(copy, "1\r\nтрава\r\nx\r\n");
    RecoveryIndex(folder.path()).add({copy, ""});
    prompts.recoveryAnswer = RecoveryChoice::Restore;
    Studio studio({{folder.path(), false, &prompts}, std::nullopt, std::chrono::hours(1)});
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].startsWith("не удаётся восстановить резервную копию проекта: "))
        << prompts.errors[0].toStdString();
    EXPECT_FALSE(studio.window().document().isModified());
    studio.autosave().waitForWorker();
    EXPECT_TRUE(fs::exists(copy));
}

namespace {

QStringList menuTexts(const QMenu &menu)
{
    QStringList texts;
    // Separators are written as "-".
    for (const QAction *action : menu.actions())
        texts << (action->isSeparator() ? "-" : action->text());
    return texts;
}

QAction *menuAction(const QMenu &menu, const QString &text)
{
    // Returns the first action whose text matches exactly. When there is none, it records a test
    // failure and returns null.
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << "no menu command " << text.toStdString();
    return nullptr;
}

// Clicks a list's entry and runs a command of the menu that drops down.
void runMenuCommand(QAbstractButton *entry, QMenu *menu, const QString &command)
{
    // A click on an entry drops the list's menu. The menu is hidden and the action triggered
    // directly, which runs the command with the menu closed. Each ASSERT ends the helper early.
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(entry, Qt::LeftButton);
    ASSERT_TRUE(menu->isVisible());
    QAction *action = menuAction(*menu, command);
    ASSERT_NE(action, nullptr);
    menu->hide();
    action->trigger();
}

void runLevelCommand(TMainform &window, int level, const QString &command)
{
    runMenuCommand(window.levelsList().levelButton(level), window.levelsList().menu(), command);
}

QStringList levelNames(const TMainform &window)
{
    QStringList names;
    // Levels are numbered from 1 to levelCount.
    for (int level = 1; level <= window.project().levelCount; ++level)
        names << QString::fromStdString(window.project().levelNames[level]);
    return names;
}

QStringList tabTexts(TMainform &window)
{
    QStringList texts;
    // Each tab is its text, "#" and its reference, so "B[Уровень]    #2" is the tab of level 2.
    for (int tab = 0; tab < window.tabStrip().count(); ++tab) {
        const TabEntry &entry = window.tabStrip().entry(tab);
        texts << TabStrip::textOf(entry) + "#" + QString::number(entry.ref);
    }
    return texts;
}

} // namespace

TEST_F(Gui, LevelsListOpensMovesAndDeletesLevelsWithTheirTabsAndUndo)
{
    auto window = startWindow();
    auto project = std::make_unique<Project>(window->project());
    for (const char *name : {"A", "B", "C"})
        createLevel(*project, name);
    window->document().replaceProject(std::move(project));
    window->show();
    TFrScriptEditor &list = window->levelsList();
    ASSERT_NE(list.levelButton(3), nullptr);
    EXPECT_EQ(list.levelButton(4), nullptr);
    EXPECT_EQ(list.levelButton(2)->text(), "B");
    // Level buttons are 160 by 40 and stacked from the top, so level 2 sits at y 40.
    EXPECT_EQ(list.levelButton(2)->geometry(), QRect(0, 40, 160, 40));
    EXPECT_EQ(menuTexts(*list.menu()),
              QStringList({"Открыть уровень", "Cвойства", "Переместить вверх", "Переместить вниз",
                           "-", "Удалить"}));

    // Opening twice gives one tab; the clicked button stays pressed.
    runLevelCommand(*window, 2, "Открыть уровень");
    // The second opening finds the tab already open and selects it.
    runLevelCommand(*window, 2, "Открыть уровень");
    EXPECT_TRUE(list.levelButton(2)->isChecked());
    EXPECT_EQ(tabTexts(*window), QStringList{"B[Уровень]    #2"});
    EXPECT_EQ(window->document().currentLevel(), 2);

    // Moving up: the buttons repaint, the tab follows its level, which stays current and shown.
    runLevelCommand(*window, 2, "Переместить вверх");
    EXPECT_EQ(levelNames(*window), QStringList({"B", "A", "C"}));
    EXPECT_EQ(list.levelButton(1)->text(), "B");
    EXPECT_EQ(window->document().currentLevel(), 1);
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Level});
    EXPECT_EQ(tabTexts(*window), QStringList{"B[Уровень]    #1"});
    window->document().undoStack()->undo();
    EXPECT_EQ(levelNames(*window), QStringList({"A", "B", "C"}));
    EXPECT_EQ(list.levelButton(1)->text(), "A");
    // The undo shows the moved level again, at its number before the move.
    ASSERT_EQ(tabTexts(*window), QStringList({"B[Уровень]    #2"}));
    EXPECT_EQ(window->document().currentLevel(), 2);

    // Deleting closes the deleted level's tab and renumbers the others; undo puts it back.
    // The tab shown in place of the closed one shows its own level.
    runLevelCommand(*window, 3, "Открыть уровень");
    window->tabStrip().selectTab(0);
    runLevelCommand(*window, 2, "Удалить");
    EXPECT_EQ(levelNames(*window), QStringList({"A", "C"}));
    EXPECT_EQ(list.levelButton(3), nullptr);
    // Buttons past levelCount are hidden in the levels column rather than returned by levelButton.
    EXPECT_FALSE(window->levelsColumn()->findChildren<QPushButton *>()[2]->isVisible());
    EXPECT_EQ(window->document().currentLevel(), 2);
    EXPECT_EQ(tabTexts(*window), QStringList{"C[Уровень]    #2"});
    window->document().undoStack()->undo();
    EXPECT_EQ(levelNames(*window), QStringList({"A", "B", "C"}));
    // Undo puts B back as level 2, renumbers C to 3 and reopens B's tab after C's.
    EXPECT_EQ(tabTexts(*window), QStringList({"C[Уровень]    #3", "B[Уровень]    #2"}));

    // Moving the first level up and the last down change nothing.
    const int steps = window->document().undoStack()->count();
    runLevelCommand(*window, 1, "Переместить вверх");
    runLevelCommand(*window, 3, "Переместить вниз");
    EXPECT_EQ(levelNames(*window), QStringList({"A", "B", "C"}));
    EXPECT_EQ(window->document().undoStack()->count(), steps);

    // The last level cannot be deleted.
    runLevelCommand(*window, 3, "Удалить");
    runLevelCommand(*window, 2, "Удалить");
    EXPECT_EQ(levelNames(*window), QStringList{"A"});
    QTest::mouseClick(list.levelButton(1), Qt::LeftButton);
    EXPECT_FALSE(menuAction(*list.menu(), "Удалить")->isEnabled());
    list.menu()->hide();
}

TEST_F(Gui, LevelsOfOneNameEachHaveTheirOwnTabWhoseCaptionFollowsRenaming)
{
    auto window = startWindow();
    auto project = std::make_unique<Project>(window->project());
    createLevel(*project, "Лес");
    createLevel(*project, "Лес");
    window->document().replaceProject(std::move(project));
    window->show();
    runLevelCommand(*window, 1, "Открыть уровень");
    runLevelCommand(*window, 2, "Открыть уровень");
    // Two levels with one name get a tab each, told apart by their numbers; renaming changes only
    // level 2's tab and button.
    EXPECT_EQ(tabTexts(*window), QStringList({"Лес[Уровень]    #1", "Лес[Уровень]    #2"}));
    EXPECT_EQ(window->tabStrip().selectedTab(), 1);
    window->document().renameLevel(2, "Чаща");
    EXPECT_EQ(tabTexts(*window), QStringList({"Лес[Уровень]    #1", "Чаща[Уровень]    #2"}));
    EXPECT_EQ(window->levelsList().levelButton(2)->text(), "Чаща");
}

namespace {

void runObjectCommand(TMainform &window, int slot, const QString &command)
{
    runMenuCommand(window.objectsList().entryButton(slot), window.objectsList().menu(), command);
}

// Shows the window with the levels «Поле» and «Сад», the background objects «стена» and
// «трава» and the active object «герой».
void showFieldAndGarden(TMainform &window)
{
    auto project = std::make_unique<Project>(window.project());
    createLevel(*project, "Поле");
    createLevel(*project, "Сад");
    createFon(*project, "стена");
    createFon(*project, "трава");
    createActive(*project, "герой");
    window.document().replaceProject(std::move(project));
    window.show();
}

// Opens the main menu «Создать» with its button and chooses a command in it.
void chooseFromCreateMenu(TMainform &window, const QString &command)
{
    // The menu is a child of the "Создать" button in the top bar; the button is clicked first to
    // drop it.
    for (auto *button : window.findChild<QWidget *>("topBar")->findChildren<QToolButton *>()) {
        if (button->text() == "Создать") {
            QTest::mouseClick(button, Qt::LeftButton);
            chooseFromMenu(button->findChild<QMenu *>(), {command});
            return;
        }
    }
    ADD_FAILURE() << "no menu «Создать»";
}

// Clicks the «×» in the header of a work panel's editor.
void closeWithHeaderButton(TMainform &window, WorkPanel panel, const char *button)
{
    // The close button's object name differs by panel: "closeButton" on the object editors and
    // "close" on the level editor.
    auto *close = window.workPanel(panel)->findChild<QToolButton *>(button);
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
}

// Every way of changing the current level or object keeps one rule: the work area shows
// exactly the level or object its selected tab names.
TEST_F(Gui, TheWorkAreaShowsWhatTheSelectedTabNames)
{
    auto window = startWindow();
    showFieldAndGarden(*window);
    TFrScriptEditor &levels = window->levelsList();
    TfrObjects &objects = window->objectsList();
    // The name dialog is modal and blocks inside trigger. The zero-delay timer fills in the name
    // and accepts from inside that dialog's event loop.
    const auto create = [&window](Command command, const char *name) {
        QTimer::singleShot(0, [name] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            retype(dialog->findChild<QLineEdit *>("name"), name);
            dialog->findChild<QPushButton *>("yes")->click();
        });
        window->action(command)->trigger();
    };
    struct Case
    {
        const char *path;
        std::function<void()> act;
        QString selected; // the selected tab's text and number afterwards
    };
    const Case cases[] = {
        {"«Открыть уровень»", [&] { runLevelCommand(*window, 1, "Открыть уровень"); },
         "Поле[Уровень]    #1"},
        {"a click that only opens a level's menu",
         [&] {
             QTest::mouseClick(levels.levelButton(2), Qt::LeftButton);
             EXPECT_TRUE(levels.menu()->isVisible());
             levels.menu()->hide();
         },
         "Поле[Уровень]    #1"},
        {"a double-click on a level",
         [&] { QTest::mouseDClick(levels.levelButton(2), Qt::LeftButton); }, "Сад[Уровень]    #2"},
        {"«Открыть» on an object",
         [&] {
             objects.setMode(ObjectKind::Fon);
             runObjectCommand(*window, 1, "Открыть");
         },
         "стена[фон.]#1"},
        {"a click that only opens an object's menu",
         [&] {
             QTest::mouseClick(objects.entryButton(2), Qt::LeftButton);
             EXPECT_TRUE(objects.menu()->isVisible());
             objects.menu()->hide();
         },
         "стена[фон.]#1"},
        {"a click on a level's button under an object's tab",
         [&] {
             QTest::mouseClick(levels.levelButton(1), Qt::LeftButton);
             levels.menu()->hide();
         },
         "стена[фон.]#1"},
        {"a double-click on an object",
         [&] { QTest::mouseDClick(objects.entryButton(2), Qt::LeftButton); }, "трава[фон.]#2"},
        {"creating a background object while another's editor is open",
         [&] { create(Command::CreateFon, "камень"); }, "камень[фон.]#3"},
        {"creating an active object", [&] { create(Command::CreateActive, "враг"); },
         "враг[акт.]#2"},
        {"creating a level", [&] { create(Command::CreateLevel, "Лес"); }, "Лес[Уровень]    #3"},
        {"selecting a tab", [&] { window->tabStrip().selectTab(0); }, "Поле[Уровень]    #1"},
        {"moving the shown level down", [&] { runLevelCommand(*window, 1, "Переместить вниз"); },
         "Поле[Уровень]    #2"},
        {"undoing the move", [&] { window->document().undoStack()->undo(); },
         "Поле[Уровень]    #1"},
        {"redoing the move", [&] { window->document().undoStack()->redo(); },
         "Поле[Уровень]    #2"},
        {"moving the shown level up", [&] { runLevelCommand(*window, 2, "Переместить вверх"); },
         "Поле[Уровень]    #1"},
        {"moving the level after the shown one up",
         [&] { runLevelCommand(*window, 2, "Переместить вверх"); }, "Поле[Уровень]    #2"},
        {"deleting the level before the shown one", [&] { runLevelCommand(*window, 1, "Удалить"); },
         "Поле[Уровень]    #1"},
        {"undoing the deletion", [&] { window->document().undoStack()->undo(); },
         "Сад[Уровень]    #1"},
        {"moving the shown object up",
         [&] {
             objects.setMode(ObjectKind::Fon);
             runObjectCommand(*window, 2, "Открыть");
             runObjectCommand(*window, 2, "Переместить вверх");
         },
         "трава[фон.]#1"},
        {"undoing the object's move", [&] { window->document().undoStack()->undo(); },
         "трава[фон.]#2"},
        {"redoing the object's move", [&] { window->document().undoStack()->redo(); },
         "трава[фон.]#1"},
        {"moving the object after the shown one up",
         [&] { runObjectCommand(*window, 2, "Переместить вверх"); }, "трава[фон.]#2"},
        {"deleting the object before the shown one",
         [&] { runObjectCommand(*window, 1, "Удалить"); }, "трава[фон.]#1"},
        {"undoing the object's deletion", [&] { window->document().undoStack()->undo(); },
         "стена[фон.]#1"},
        {"undoing a level's creation",
         [&] {
             create(Command::CreateLevel, "Луг");
             window->document().undoStack()->undo();
         },
         "стена[фон.]#1"},
        {"redoing a level's creation", [&] { window->document().undoStack()->redo(); },
         "Луг[Уровень]    #4"},
        {"undoing an object's creation",
         [&] {
             create(Command::CreateFon, "песок");
             window->document().undoStack()->undo();
         },
         "Луг[Уровень]    #4"},
        {"redoing an object's creation", [&] { window->document().undoStack()->redo(); },
         "песок[фон.]#4"},
        {"«Создать» › «Активный объект» while the current object is no active one",
         [&] {
             chooseFromCreateMenu(*window, "Активный объект");
             EXPECT_EQ(window->statusBar()->currentMessage(),
                       "Объект не выбран. Откройте его из списка «Объекты» справа.");
         },
         "песок[фон.]#4"},
        {"«Создать» › «Фоновый объект» under a level's tab",
         [&] {
             runLevelCommand(*window, 1, "Открыть уровень");
             chooseFromCreateMenu(*window, "Фоновый объект");
         },
         "песок[фон.]#4"},
        {"«Создать» › «Активный объект» under a level's tab",
         [&] {
             objects.setMode(ObjectKind::Active);
             runObjectCommand(*window, 1, "Открыть");
             runLevelCommand(*window, 1, "Открыть уровень");
             objects.setMode(ObjectKind::Fon);
             chooseFromCreateMenu(*window, "Активный объект");
             EXPECT_EQ(objects.mode(), ObjectKind::Active);
         },
         "герой[акт.]#1"},
        {"the active object editor's «×»",
         [&] { closeWithHeaderButton(*window, WorkPanel::Active, "closeButton"); },
         "песок[фон.]#4"},
        {"the background object editor's «×»",
         [&] {
             objects.setMode(ObjectKind::Fon);
             runObjectCommand(*window, 1, "Открыть");
             closeWithHeaderButton(*window, WorkPanel::Fon, "closeButton");
         },
         "Луг[Уровень]    #4"},
        {"the level editor's «×»",
         [&] {
             runLevelCommand(*window, 2, "Открыть уровень");
             closeWithHeaderButton(*window, WorkPanel::Level, "close");
         },
         "трава[фон.]#2"},
        {"switching the objects list to the other kind",
         [&] { QTest::mouseClick(objects.modeButton(ObjectKind::Active), Qt::LeftButton); },
         "трава[фон.]#2"},
    };
    // Cases run in order, and each starts from the state the previous one left, so the expected
    // texts trace one session. For example, creating "Лес" makes level 3, and moving "Поле" down
    // makes it #2.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        c.act();
        const int tab = window->tabStrip().selectedTab();
        ASSERT_GE(tab, 0);
        const TabEntry &entry = window->tabStrip().entry(tab);
        EXPECT_EQ(TabStrip::textOf(entry) + "#" + QString::number(entry.ref), c.selected);
        // Beyond the caption, the panel, the current level or object and, for levels, the checked
        // button in the levels list must all match the selected tab.
        switch (entry.kind) {
        case TabKind::Level:
            EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Level});
            EXPECT_EQ(window->document().currentLevel(), entry.ref);
            EXPECT_EQ(levels.findChild<QButtonGroup *>()->checkedButton(),
                      levels.levelButton(entry.ref));
            break;
        case TabKind::Fon:
            EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Fon});
            EXPECT_EQ(window->currentObject(), entry.ref);
            break;
        case TabKind::Active:
            EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Active});
            EXPECT_EQ(window->currentObject(), entry.ref);
            break;
        case TabKind::Events:
            ADD_FAILURE() << "no case opens the events";
            break;
        }
    }

    // With no tab left, the menu shows the editor's no-object state under no tab, and its «×»
    // hides it.
    while (window->tabStrip().count() > 0)
        window->tabStrip().closeSelectedTab();
    // Opening object 4 and closing its tab leaves a background object current with no tab.
    // "Активный объект" then shows the active editor's no-object hint instead of opening a tab.
    objects.setMode(ObjectKind::Fon);
    runObjectCommand(*window, 4, "Открыть");
    window->tabStrip().closeSelectedTab();
    chooseFromCreateMenu(*window, "Активный объект");
    EXPECT_EQ(window->tabStrip().count(), 0);
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Active});
    EXPECT_TRUE(
        window->workPanel(WorkPanel::Active)->findChild<QLabel *>("noObjectHint")->isVisible());
    closeWithHeaderButton(*window, WorkPanel::Active, "closeButton");
    EXPECT_TRUE(visiblePanels(*window).empty());
}

// A click opens an entry's menu; Escape closes it; a double-click then opens the entry's tab,
// and nothing else changes: no other tab, no edit, no menu left open.
TEST_F(Gui, ADoubleClickAfterAMenuClosedWithEscapeOpensOnlyTheEntrysTab)
{
    auto window = startWindow();
    showFieldAndGarden(*window);
    TFrScriptEditor &levels = window->levelsList();
    TfrObjects &objects = window->objectsList();
    // In background mode slot 2 is "трава". Level 1 is opened first, so the tab list is not empty.
    objects.setMode(ObjectKind::Fon);
    runLevelCommand(*window, 1, "Открыть уровень");
    struct Case
    {
        const char *entry;
        QAbstractButton *button;
        QMenu *menu;
        QString opened; // the new tab's text and number
        WorkPanel shown;
        int currentObject;
    };
    // Both cases expect level 2 to be current afterwards: the first case opens it and the second
    // leaves it.
    const Case cases[] = {
        {"a level", levels.levelButton(2), levels.menu(), "Сад[Уровень]    #2", WorkPanel::Level,
         0},
        {"an object", objects.entryButton(2), objects.menu(), "трава[фон.]#2", WorkPanel::Fon, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        const QStringList tabsBefore = tabTexts(*window);
        const int selectedBefore = window->tabStrip().selectedTab();
        // The single click only drops the menu, and Escape closes it without touching tabs or
        // selection.
        QTest::mouseClick(c.button, Qt::LeftButton);
        ASSERT_TRUE(c.menu->isVisible());
        QTest::keyClick(c.menu, Qt::Key_Escape);
        EXPECT_FALSE(c.menu->isVisible());
        EXPECT_EQ(tabTexts(*window), tabsBefore);
        EXPECT_EQ(window->tabStrip().selectedTab(), selectedBefore);

        QTest::mouseDClick(c.button, Qt::LeftButton);
        EXPECT_FALSE(c.menu->isVisible());
        EXPECT_EQ(tabTexts(*window), tabsBefore + QStringList{c.opened});
        EXPECT_EQ(window->tabStrip().selectedTab(), tabsBefore.size());
        EXPECT_EQ(visiblePanels(*window), std::vector{c.shown});
        EXPECT_EQ(window->document().currentLevel(), 2);
        EXPECT_EQ(window->currentObject(), c.currentObject);
        // No undo step and no modification: the clicks only opened menus and tabs.
        EXPECT_EQ(window->document().undoStack()->count(), 0);
        EXPECT_FALSE(window->document().isModified());
        EXPECT_EQ(levelNames(*window), QStringList({"Поле", "Сад"}));
    }
}

QRgb thumbnailPixel(TfrObjects &list, int slot, int x, int y)
{
    // Renders the entry button's icon at 40 by 40 and reads one pixel.
    return list.entryButton(slot)->icon().pixmap(40, 40).toImage().pixel(x, y);
}

QStringList entryNames(TfrObjects &list)
{
    QStringList names;
    // Counts slots from 1 until entryButton returns null.
    for (int slot = 1; list.entryButton(slot); ++slot)
        names << list.entryName(slot)->text();
    return names;
}

} // namespace

TEST_F(Gui, ObjectsListShowsThumbnailsAndMovesAndDeletesDefinitionsWithUndo)
{
    auto window = startWindow();
    auto project = std::make_unique<Project>(window->project());
    createLevel(*project, "Лес");
    for (const char *name : {"трава", "камень", "вода"})
        createFon(*project, name);
    Tfon1 &grass = project->fonObjects[1];
    grass.mapWidth = 200;
    grass.mapHeight = 100;
    // The 200 by 100 map is shown 20 high in the 40-wide thumbnail, centred, so rows 10 to 29 have
    // its colour and the rows above and below are cyan. "камень" has no map and is all cyan.
    grass.mapPicture = Picture(200, 100, makeColour(10, 20, 30));
    Tfon1 &water = project->fonObjects[3];
    water.mapWidth = water.mapHeight = 8;
    water.mapPicture = Picture(8, 8, makeColour(0, 0, 200));
    createActive(*project, "герой");
    project->activeObjects[1].previewWidth = 30;
    project->activeObjects[1].previewHeight = 60;
    // The 30 by 60 preview is shown 20 wide and 40 high, centred on white, so column 10 is red and
    // column 9 white.
    project->activeObjects[1].preview = Picture(30, 60, makeColour(200, 0, 0));
    window->document().replaceProject(std::move(project));
    window->show();
    TfrObjects &list = window->objectsList();

    EXPECT_EQ(list.modeLabel()->text(), "Фоновые");
    EXPECT_TRUE(list.modeLabel()->font().bold());
    EXPECT_EQ(list.modeLabel()->font().pixelSize(), 13);
    EXPECT_EQ(list.modeLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(entryNames(list), QStringList({"трава", "камень", "вода"}));
    // Entry buttons are 140 by 60 with 80 between slots, so slot 2 sits at y 80. Its name is under
    // it at y 140, centred near x 80.
    EXPECT_EQ(list.entryButton(2)->geometry(), QRect(7, 80, 140, 60));
    EXPECT_EQ(list.entryName(2)->y(), 140);
    EXPECT_LE(std::abs(list.entryName(2)->geometry().center().x() - 80), 1);
    EXPECT_EQ(thumbnailPixel(list, 1, 20, 9), qRgb(0, 255, 255));
    EXPECT_EQ(thumbnailPixel(list, 1, 20, 10), qRgb(10, 20, 30));
    EXPECT_EQ(thumbnailPixel(list, 1, 20, 30), qRgb(0, 255, 255));
    EXPECT_EQ(thumbnailPixel(list, 2, 20, 20), qRgb(0, 255, 255));
    EXPECT_EQ(list.entryButton(1)->toolTip(), "трава\nфоновый объект, карта 200 × 100, слой 0");
    EXPECT_EQ(menuTexts(*list.menu()),
              QStringList({"Открыть", "Вынести на экран", "-", "Переместить вверх",
                           "Переместить вниз", "-", "Удалить"}));

    // Placing needs an open level (a project opens at its last level: none is open here).
    window->document().setCurrentLevel(0);
    QTest::mouseClick(list.entryButton(2), Qt::LeftButton);
    EXPECT_FALSE(menuAction(*list.menu(), "Вынести на экран")->isEnabled());
    list.menu()->hide();
    runLevelCommand(*window, 1, "Открыть уровень");
    // Once a level is open, placing makes background objects the armed kind and object 2 the
    // object to place.
    runObjectCommand(*window, 2, "Вынести на экран");
    EXPECT_EQ(window->document().armedKind(1), ObjectKind::Fon);
    EXPECT_EQ(window->document().placeObject(), 2);

    // Opening shows the editor's panel under the object's tab, which follows the object.
    runObjectCommand(*window, 1, "Открыть");
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Fon});
    EXPECT_EQ(window->currentObject(), 1);
    // Moving "трава" down swaps slots 1 and 2 together with their thumbnails, and its tab now
    // refers to #2.
    runObjectCommand(*window, 1, "Переместить вниз");
    EXPECT_EQ(entryNames(list), QStringList({"камень", "трава", "вода"}));
    EXPECT_EQ(thumbnailPixel(list, 2, 20, 10), qRgb(10, 20, 30));
    EXPECT_EQ(thumbnailPixel(list, 1, 20, 10), qRgb(0, 255, 255));
    EXPECT_EQ(tabTexts(*window).last(), "трава[фон.]#2");
    window->document().undoStack()->undo();
    EXPECT_EQ(entryNames(list), QStringList({"трава", "камень", "вода"}));
    EXPECT_EQ(thumbnailPixel(list, 1, 20, 10), qRgb(10, 20, 30));

    // Deleting the second leaves the former third second, picture included; its tab closes.
    runObjectCommand(*window, 2, "Открыть");
    runObjectCommand(*window, 3, "Открыть");
    // Tabs before the deletion: Лес, трава, камень and вода. Deleting камень closes its tab, and
    // вода becomes #2.
    runObjectCommand(*window, 2, "Удалить");
    EXPECT_EQ(entryNames(list), QStringList({"трава", "вода"}));
    EXPECT_EQ(thumbnailPixel(list, 2, 20, 20), qRgb(0, 0, 200));
    EXPECT_EQ(tabTexts(*window),
              QStringList({"Лес[Уровень]    #1", "трава[фон.]#1", "вода[фон.]#2"}));
    window->document().undoStack()->undo();
    EXPECT_EQ(entryNames(list), QStringList({"трава", "камень", "вода"}));
    EXPECT_EQ(thumbnailPixel(list, 3, 20, 20), qRgb(0, 0, 200));
    // Undo renumbers вода to 3. mid(0, 3) leaves out the tab that undo reopens at the end.
    EXPECT_EQ(tabTexts(*window).mid(0, 3),
              QStringList({"Лес[Уровень]    #1", "трава[фон.]#1", "вода[фон.]#3"}));

    // The other mode shows the active objects on white; the work area keeps showing what its
    // selected tab names.
    runObjectCommand(*window, 1, "Открыть");
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Fon});
    // Switching the list to active objects leaves the work panel on the background object.
    QTest::mouseClick(list.modeButton(ObjectKind::Active), Qt::LeftButton);
    EXPECT_EQ(list.modeLabel()->text(), "Активные");
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Fon});
    EXPECT_EQ(entryNames(list), QStringList{"герой"});
    EXPECT_EQ(list.entryButton(1)->toolTip(), "герой\nактивный объект, картинка 30 × 60, слой 0");
    EXPECT_EQ(thumbnailPixel(list, 1, 9, 20), qRgb(255, 255, 255));
    EXPECT_EQ(thumbnailPixel(list, 1, 10, 20), qRgb(200, 0, 0));
    runObjectCommand(*window, 1, "Открыть");
    EXPECT_EQ(visiblePanels(*window), std::vector{WorkPanel::Active});
    EXPECT_EQ(tabTexts(*window).last(), "герой[акт.]#1");

    // Another project closes the tabs of this one's levels and objects.
    window->openEventsTab();
    // A new project closes every tab except the events tab, whose reference is 0.
    window->document().newProject(NewProjectKind::Menu);
    EXPECT_EQ(tabTexts(*window), QStringList{"События#0"});
}

TEST_F(Gui, LayerButtonsSetTheFilterOneAtATime)
{
    auto window = startWindow();
    window->show();
    TfrLayers &layers = window->layerFilter();
    EXPECT_TRUE(layers.layerButton(0)->isChecked());
    EXPECT_EQ(layers.layerButton(2)->text(), "Слой 2");
    EXPECT_EQ(layers.layerButton(3)->geometry(), QRect(0, 110, 160, 30));
    // One signal per click. Changing the layer filter does not mark the project modified.
    QSignalSpy changes(&window->document(), &ProjectDocument::layerFilterChanged);
    QTest::mouseClick(layers.layerButton(2), Qt::LeftButton);
    EXPECT_EQ(window->document().layerFilter(), 2);
    EXPECT_FALSE(layers.layerButton(0)->isChecked());
    QTest::mouseClick(layers.layerButton(0), Qt::LeftButton);
    EXPECT_EQ(window->document().layerFilter(), 0);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(window->document().isModified());
}

TEST_F(Gui, ANewLevelTakesThePhoneScreenOfTheSettingsShownInItsNameDialog)
{
    const struct Case
    {
        int screenWidth, screenHeight;
        QString typedWidth; // empty: the dialog's width is kept
        int width, height;
    } cases[] = {{240, 320, "", 240, 320}, {176, 208, "", 176, 208}, {128, 160, "500", 500, 160}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screenWidth);
        Settings settings = defaultSettings();
        settings.screenWidth = c.screenWidth;
        settings.screenHeight = c.screenHeight;
        fs::create_directories(folder / "System");
        writeSettings(settingsFile(folder.path()), settings);
        auto window = startWindow();
        window->show();
        QStringList shown;
        // From inside the modal dialog: record its caption, the width and height it shows and
        // whether the width box is visible ("1"), then name the level and accept.
        QTimer::singleShot(0, [&shown, &c] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto *width = dialog->findChild<QSpinBox *>("width");
            shown << dialog->windowTitle() << width->text()
                  << dialog->findChild<QSpinBox *>("height")->text()
                  << QString::number(width->isVisibleTo(dialog));
            retype(dialog->findChild<QLineEdit *>("name"), "Поле");
            if (!c.typedWidth.isEmpty())
                retype(width->findChild<QLineEdit *>(), c.typedWidth);
            dialog->findChild<QPushButton *>("yes")->click();
        });
        window->action(Command::CreateLevel)->trigger();
        EXPECT_EQ(shown, QStringList({"Создание нового уровня", QString::number(c.screenWidth),
                                      QString::number(c.screenHeight), "1"}));
        const Project &project = window->project();
        ASSERT_EQ(project.levelCount, 1);
        EXPECT_EQ(project.levelNames[1], "Поле");
        EXPECT_EQ(project.levelWidth[1], c.width);
        EXPECT_EQ(project.levelHeight[1], c.height);
        // The level editor's width box and canvas both follow the stored level size.
        window->openLevel(1);
        EXPECT_EQ(window->levelEditor().widthBox()->value(), c.width);
        EXPECT_EQ(window->levelEditor().canvas()->size(), QSize(c.width, c.height));
        // The creation is a single undo step, so one undo removes the level.
        window->document().undoStack()->undo();
        EXPECT_EQ(project.levelCount, 0);
    }
}

TEST_F(Gui, LevelPropertiesRenameAndResizeTheLevelAsOneStepAndCancelChangesNothing)
{
    auto window = startWindow();
    auto project = std::make_unique<Project>(window->project());
    createLevel(*project, "Лес");
    createLevel(*project, "Замок");
    project->levelWidth[2] = 176;
    project->levelHeight[2] = 208;
    window->document().replaceProject(std::move(project));
    window->show();
    runLevelCommand(*window, 2, "Открыть уровень");

    // Answers the modal dialog once it is up: fills what `fill` says and presses a button.
    const auto answer = [](std::function<void(QDialog &)> fill, const char *button) {
        QTimer::singleShot(0, [fill, button] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            fill(*dialog);
            dialog->findChild<QPushButton *>(button)->click();
        });
    };
    // Cancel after changing all three fields leaves name and size as they were and the project
    // unmodified.
    QStringList shown;
    answer(
        [&shown](QDialog &dialog) {
            shown << dialog.windowTitle() << dialog.findChild<QLineEdit *>("name")->text()
                  << dialog.findChild<QSpinBox *>("width")->text()
                  << dialog.findChild<QSpinBox *>("height")->text();
            dialog.findChild<QLineEdit *>("name")->setText("Башня");
            dialog.findChild<QSpinBox *>("width")->setValue(320);
            dialog.findChild<QSpinBox *>("height")->setValue(640);
        },
        "cancel");
    // The properties dialog opens with the level's current name, width and height.
    runLevelCommand(*window, 2, "Cвойства");
    EXPECT_EQ(shown, QStringList({"Свойства уровня", "Замок", "176", "208"}));
    EXPECT_EQ(window->project().levelNames[2], "Замок");
    EXPECT_EQ(window->project().levelWidth[2], 176);
    EXPECT_FALSE(window->document().isModified());

    answer(
        [](QDialog &dialog) {
            dialog.findChild<QLineEdit *>("name")->setText("Башня");
            dialog.findChild<QSpinBox *>("width")->setValue(320);
            dialog.findChild<QSpinBox *>("height")->setValue(640);
        },
        "yes");
    runLevelCommand(*window, 2, "Cвойства");
    const Project &changed = window->project();
    EXPECT_EQ(changed.levelNames[2], "Башня");
    EXPECT_EQ(changed.levelWidth[2], 320);
    EXPECT_EQ(changed.levelHeight[2], 640);
    EXPECT_EQ(window->levelsList().levelButton(2)->text(), "Башня");
    EXPECT_EQ(tabTexts(*window), QStringList{"Башня[Уровень]    #2"});
    // One undo reverts the name and both sizes together, and the tab caption with them.
    window->document().undoStack()->undo();
    EXPECT_EQ(changed.levelNames[2], "Замок");
    EXPECT_EQ(changed.levelWidth[2], 176);
    EXPECT_EQ(changed.levelHeight[2], 208);
    EXPECT_EQ(tabTexts(*window), QStringList{"Замок[Уровень]    #2"});
}

TEST_F(Gui, DeletingAnObjectAsksFirstNamingWhatGoesWithIt)
{
    auto window = startWindow();
    fillProject(*window); // "герой" is placed on level 1
    auto project = std::make_unique<Project>(window->project());
    // Event 1 gets two actions for active object 1, and the question then gives 1 for its actions
    // in events.
    project->events[1].actActCount[1] = 2;
    createActive(*project, "враг");
    window->document().replaceProject(std::move(project));
    window->show();
    TfrObjects &list = window->objectsList();
    list.setMode(ObjectKind::Active);

    // Answering no keeps both active objects.
    prompts.confirmAnswer = false;
    runObjectCommand(*window, 1, "Удалить");
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(prompts.questions[0], "Удалить объект «герой»? Вместе с ним удаляются его "
                                    "размещения на уровнях (1) и его действия в событиях (1).");
    EXPECT_EQ(window->project().activeCount, 2);

    // The Delete key deletes the entry clicked last.
    prompts.confirmAnswer = true;
    QTest::mouseClick(list.entryButton(2), Qt::LeftButton);
    list.menu()->hide();
    // Delete acts on "враг", the entry clicked last. It has no placements and no actions, hence
    // "(0)".
    QTest::keyClick(list.entryButton(2), Qt::Key_Delete);
    EXPECT_EQ(prompts.questions.size(), 2);
    EXPECT_TRUE(prompts.questions[1].contains("«враг»") && prompts.questions[1].contains("(0)"));
    EXPECT_EQ(entryNames(list), QStringList{"герой"});
}

TEST_F(Gui, DeletingALevelOrAnObjectThatEventsNameAsksFirstListingThem)
{
    auto window = startWindow();
    auto project = std::make_unique<Project>(window->project());
    for (const char *name : {"A", "B", "C"})
        createLevel(*project, name);
    createActive(*project, "герой");
    createActive(*project, "враг");
    // Event 1 goes from level 1 to level 2; event 2 makes object 1 chase object 2.
    ItemValues values;
    values.l = 1;
    values.n = 1;
    values.m = 2;
    // Gives the event a fixed condition and adds the item's text and code at the next index of the
    // given action list, counting from 1.
    const auto add = [&](TEvent &event, const EventItem &item, int &count, ActionTexts &text,
                         ActionTexts &code) {
        event.condText = "Всегда";
        event.condCode = "(obtime>0)";
        text[++count] = item.text;
        code[count] = item.code;
    };
    TEvent &first = project->events[1];
    // Event 1's general action list 3 holds the level change built from `values`.
    add(first,
        itemTexts(catalogueEntry(CatalogueMenu::LevelActions, {"следующий уровень"}), values),
        first.generalCount[3], first.generalText[3], first.generalCode[3]);
    TEvent &second = project->events[2];
    // Event 2's action list for active object 1 holds the chase built from `values`.
    add(second, itemTexts(catalogueEntry(CatalogueMenu::ActiveActions, {"режим", "атака"}), values),
        second.actActCount[1], second.actText[1], second.actCode[1]);
    project->eventCount = 2;
    window->document().replaceProject(std::move(project));
    window->show();

    prompts.confirmAnswer = false;
    // Level 2 is named by event 1, so the question lists that event by its number and condition
    // text.
    runLevelCommand(*window, 2, "Удалить");
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(prompts.questions[0], "Удалить уровень «B»? Его называют события, которые после "
                                    "удаления будут ссылаться на несуществующий уровень:\n"
                                    "1. Всегда");
    EXPECT_EQ(levelNames(*window), QStringList({"A", "B", "C"}));
    // A level that no event names goes without a question.
    runLevelCommand(*window, 3, "Удалить");
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(levelNames(*window), QStringList({"A", "B"}));

    window->objectsList().setMode(ObjectKind::Active);
    // In active mode, slot 2 is "враг". Event 2 names it, so the question ends with that event
    // after the counts.
    runObjectCommand(*window, 2, "Удалить");
    ASSERT_EQ(prompts.questions.size(), 2);
    EXPECT_TRUE(prompts.questions[1].endsWith(
        "(0).\nЕго называют и другие события; после удаления они будут ссылаться на "
        "несуществующий объект:\n2. Всегда"))
        << prompts.questions[1].toStdString();

    prompts.confirmAnswer = true;
    // With yes, level 2 goes and leaves only A; the level action's code then reads as the expected
    // text.
    runLevelCommand(*window, 2, "Удалить");
    EXPECT_EQ(levelNames(*window), QStringList({"A"}));
    EXPECT_EQ(window->project().events[1].generalCode[3][1], "{midlet.changeEtap(1,-1);}");
}
