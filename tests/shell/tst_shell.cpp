#include "support/guisupport.h"

#include "gui/shell/tabstrip.h"

#include <QImage>
#include <QTabBar>

#include <gtest/gtest.h>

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

} // namespace
} // namespace zor::gui
