#include "support/guisupport.h"
#include "support/testsupport.h"

#include "gui/document/projectdocument.h"
#include "gui/objects/tfrobjects.h"
#include "gui/shell/tabstrip.h"
#include "gui/shell/tmainform.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace zor::gui {
namespace {

// Whether a column of the tab, between its rounded corners, holds a pixel as dark as text.
bool columnHasText(const QImage &picture, const QRect &tab, int x)
{
    for (int y = tab.top() + 4; y <= tab.bottom() - 4; ++y) {
        if (QColor(picture.pixel(x, y)).lightness() < 128)
            return true;
    }
    return false;
}

TEST(TabStrip, ACaptionTooWideForItsTabLosesItsEndNotItsBeginning)
{
    test::startApplication();
    TabStrip strip(nullptr);
    strip.resize(900, 30);
    strip.openTab({TabKind::Active, "Герой", 1});
    strip.openTab({TabKind::Level, "Поле", 1});
    strip.openTab({TabKind::Fon, "Очень длинное имя фона", 2});
    strip.show();
    auto *bar = strip.findChild<QTabBar *>();
    ASSERT_TRUE(bar);
    // The caption is clipped to the tab inside its border (1 pixel) and its left padding (4):
    // a caption that begins on that edge has lost its first letter or part of it.
    constexpr int textLeft = 5;
    for (int selected = 0; selected < strip.count(); ++selected) {
        strip.selectTab(selected);
        const QImage picture = bar->grab().toImage();
        for (int tab = 0; tab < strip.count(); ++tab) {
            SCOPED_TRACE(testing::Message() << "tab " << tab << ", selected " << selected);
            const QRect rect = bar->tabRect(tab);
            for (int x = rect.left() + 1; x <= rect.left() + textLeft; ++x)
                EXPECT_FALSE(columnHasText(picture, rect, x)) << x - rect.left();
        }
    }
}

// Clicks a command button of the window and answers the name dialog it opens with `name`, or
// cancels it when `name` is empty.
void createWithButton(TMainform &window, const QString &button, const QString &name)
{
    QTimer::singleShot(0, [name] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        test::retype(dialog->findChild<QLineEdit *>("name"), name);
        dialog->findChild<QPushButton *>("yes")->click();
    });
    window.findChild<QToolButton *>(button)->click();
}

// Where a part of the window lies in the window, cut to what the status bar leaves visible.
QRect visiblePart(const TMainform &window, const QWidget *part)
{
    const QRect whole(part->mapTo(&window, QPoint(0, 0)), part->size());
    return whole.intersected(QRect(0, 0, window.width(), window.statusBar()->y()));
}

struct WindowPart
{
    const char *name;
    QWidget *widget;
};

std::vector<WindowPart> mainParts(TMainform &window)
{
    return {{"top bar", window.findChild<QWidget *>("topBar")},
            {"command bar", window.findChild<QWidget *>("commandBar")},
            {"tab strip", &window.tabStrip()},
            {"levels column", window.levelsColumn()},
            {"level canvas", window.workPanel(WorkPanel::Level)},
            {"layers", window.layersPanel()},
            {"objects", window.objectsPanel()},
            {"status bar", window.statusBar()}};
}

// A new project with a level on show: every part of the window is there.
void showLevel(TMainform &window)
{
    window.newProjectFromMenu();
    window.document().createLevel("Лес", 240, 320);
    window.openLevel(1);
    window.show();
    QCoreApplication::processEvents();
}

TEST(MainWindow, AtTheDefaultSizeThePartsSitWhereTheyAlwaysDid)
{
    test::startApplication();
    test::TemporaryFolder folder;
    test::ScriptedPrompts prompts;
    TMainform window(StartupOptions{folder.path(), false, &prompts});
    showLevel(window);
    ASSERT_EQ(window.size(), QSize(1292, 776));
    const int statusTop = window.statusBar()->y();
    EXPECT_EQ(window.statusBar()->geometry(),
              QRect(0, statusTop, 1292, window.statusBar()->sizeHint().height()));
    EXPECT_EQ(window.statusBar()->geometry().bottom(), 775);
    // The places a change of the window's layout keeps at this size, as far as the status bar
    // leaves them visible.
    const QRect expected[] = {{0, 0, 1292, 25},     {0, 25, 1292, 86},    {160, 87, 970, 24},
                              {0, 111, 160, 675},   {160, 111, 969, 646}, {1131, 111, 161, 145},
                              {1131, 256, 161, 499}};
    const QRect aboveStatus(0, 0, window.width(), statusTop);
    const std::vector<WindowPart> parts = mainParts(window);
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(visiblePart(window, parts[i].widget), expected[i].intersected(aboveStatus))
            << parts[i].name;
}

TEST(MainWindow, ANewObjectShowsInTheListWhicheverKindTheListShowedBefore)
{
    test::startApplication();
    test::TemporaryFolder folder;
    test::ScriptedPrompts prompts;
    TMainform window(StartupOptions{folder.path(), false, &prompts});
    TfrObjects &list = window.objectsList();
    ASSERT_EQ(list.mode(), ObjectKind::Fon);

    createWithButton(window, "Активный", "");
    EXPECT_EQ(list.mode(), ObjectKind::Fon);
    const struct
    {
        QString button;
        QString name;
        ObjectKind kind;
    } steps[] = {{"Активный", "герой", ObjectKind::Active},
                 {"Активный", "враг", ObjectKind::Active},
                 {"Фон", "земля", ObjectKind::Fon}};
    int count = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name.toStdString());
        createWithButton(window, step.button, step.name);
        EXPECT_EQ(list.mode(), step.kind);
        count = step.kind == ObjectKind::Active ? count + 1 : 1;
        ASSERT_TRUE(list.entryName(count));
        EXPECT_EQ(list.entryName(count)->text(), step.name);
        EXPECT_TRUE(list.entryName(count)->isVisibleTo(&list));
    }
}

} // namespace
} // namespace zor::gui
