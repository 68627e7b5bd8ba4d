#include "support/guisupport.h"
#include "support/testsupport.h"

#include "gui/document/projectdocument.h"
#include "gui/objects/tfrobjects.h"
#include "gui/shell/tabstrip.h"
#include "gui/shell/tmainform.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// Where a part of the window lies in the window.
QRect placeOf(const TMainform &window, const QWidget *part)
{
    return {part->mapTo(&window, QPoint(0, 0)), part->size()};
}

// Where a part lies, cut to what the status bar leaves visible.
QRect visiblePart(const TMainform &window, const QWidget *part)
{
    return placeOf(window, part).intersected(QRect(0, 0, window.width(), window.statusBar()->y()));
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

// How many rows and columns of a widget's picture, drawn at `size`, hold a pixel as dark as text.
QSize inkExtent(QWidget &widget, QSize size)
{
    const QSize usual = widget.size();
    widget.resize(size);
    const QImage picture = widget.grab().toImage();
    widget.resize(usual);
    std::vector<bool> rows(size_t(picture.height())), columns(size_t(picture.width()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (QColor(picture.pixel(x, y)).lightness() < 128)
                rows[size_t(y)] = columns[size_t(x)] = true;
        }
    }
    return QSize(int(std::count(columns.begin(), columns.end(), true)),
                 int(std::count(rows.begin(), rows.end(), true)));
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
    // As measured before the window had layouts; the columns and the work area reach down to
    // the status bar, a pixel either way.
    const QRect expected[] = {{0, 0, 1292, 25},
                              {0, 25, 1292, 86},
                              {160, 87, 970, 24},
                              {0, 111, 160, statusTop - 111},
                              {160, 111, 969, statusTop - 111},
                              {1131, 111, 161, 145},
                              {1131, 256, 161, statusTop - 256}};
    const std::vector<WindowPart> parts = mainParts(window);
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(parts[i].name);
        const QRect shown = visiblePart(window, parts[i].widget);
        EXPECT_EQ(shown.topLeft(), expected[i].topLeft());
        EXPECT_EQ(shown.width(), expected[i].width());
        EXPECT_LE(std::abs(shown.bottom() - expected[i].bottom()), 1);
    }
}

TEST(MainWindow, ALargerWindowAndFontGiveTheCanvasTheRoomAndOverlapNothing)
{
    test::startApplication();
    const QFont usual = QApplication::font();
    QFont large = usual;
    large.setPointSizeF(usual.pointSizeF() * 1.6);
    QApplication::setFont(large);
    test::TemporaryFolder folder;
    test::ScriptedPrompts prompts;
    {
        TMainform window(StartupOptions{folder.path(), false, &prompts});
        showLevel(window);
        const QSize canvasBefore = window.workPanel(WorkPanel::Level)->size();
        window.resize(1700, 1000);
        QCoreApplication::processEvents();

        const std::vector<WindowPart> parts = mainParts(window);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(window.rect().contains(placeOf(window, parts[i].widget))) << parts[i].name;
            for (size_t j = i + 1; j < parts.size(); ++j) {
                // The tab strip lies along the command bar's foot, inside it.
                if (parts[j].widget->isAncestorOf(parts[i].widget) ||
                    parts[i].widget->isAncestorOf(parts[j].widget))
                    continue;
                EXPECT_FALSE(
                    placeOf(window, parts[i].widget).intersects(placeOf(window, parts[j].widget)))
                    << parts[i].name << " and " << parts[j].name;
            }
        }
        // Every caption of the bars is shown whole in the larger font: more room shows no more
        // of it. The room is added evenly on both sides of a centred caption.
        for (auto *bar : {parts[0].widget, parts[1].widget}) {
            for (QWidget *shown : bar->findChildren<QWidget *>()) {
                if (window.tabStrip().isAncestorOf(shown) ||
                    !(qobject_cast<QToolButton *>(shown) || qobject_cast<QLabel *>(shown)))
                    continue;
                EXPECT_EQ(inkExtent(*shown, shown->size()),
                          inkExtent(*shown, shown->size() + QSize(40, 40)))
                    << shown->objectName().toStdString() << " " << shown->x();
            }
        }
        // The tabs grow with the font: a caption's line keeps inside its tab's border.
        const auto *tabs = window.tabStrip().findChild<QTabBar *>();
        ASSERT_GT(tabs->count(), 0);
        EXPECT_GE(tabs->tabRect(0).height() - 2, QFontMetrics(tabs->font()).height());
        EXPECT_TRUE(window.tabStrip().rect().contains(
            window.tabStrip().mapFromGlobal(tabs->mapToGlobal(tabs->tabRect(0).bottomLeft()))));
        const QSize canvasAfter = window.workPanel(WorkPanel::Level)->size();
        EXPECT_EQ(canvasAfter.width() - canvasBefore.width(), 1700 - 1292);
        EXPECT_GE(canvasAfter.height() - canvasBefore.height(), 1000 - 776 - 40);
        EXPECT_EQ(window.levelsColumn()->width(), 160);
        EXPECT_EQ(window.objectsPanel()->width(), 161);
    }
    QApplication::setFont(usual);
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
