#include "tabstrip.h"

#include "gui/common/artwork.h"

#include <QFontMetrics>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace zor::gui {
namespace {

// Out of sight until the first tab is chosen.
constexpr int hiddenClosePictureLeft = -100;
constexpr int closePictureInset = 20;

} // namespace

TabStrip::TabStrip(QWidget *parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
    , m_closePicture(new QToolButton(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(true);
    // A caption wider than its tab keeps its beginning, where the object's name is. The bar
    // shortens captions with its own font, so that font is the selected tab's bold one: with
    // the plain font a bold caption came out wider than its tab and lost its first letters.
    m_bar->setElideMode(Qt::ElideRight);
    QFont bold = m_bar->font();
    bold.setBold(true);
    m_bar->setFont(bold);
    // Tabs look like buttons; the text keeps clear of the close picture on the right. The
    // width in the sheet excludes the border (1 + 1) and the padding (4 + 18). They are 18
    // pixels high, and as high as a larger font needs.
    m_tabHeight = std::max(18, QFontMetrics(bold).height() + 2);
    m_bar->setStyleSheet(QString("QTabBar::tab { width: %1px; height: %3px; margin-right: %2px;"
                                 " border: 1px solid #7f9db9; border-radius: 3px;"
                                 " background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                 " stop:0 #ffffff, stop:1 #dbe6f4); padding: 0 18px 0 4px;"
                                 " font-weight: normal; }"
                                 "QTabBar::tab:selected { background: #fff7d6;"
                                 " border-color: #c8a040; font-weight: bold; }")
                             .arg(tabWidth - 24)
                             .arg(tabSpacing)
                             .arg(m_tabHeight));
    connect(m_bar, &QTabBar::currentChanged, this, &TabStrip::selectTab);
    // A click on the tab that is already selected shows its panel again.
    connect(m_bar, &QTabBar::tabBarClicked, this, [this](int tab) {
        if (tab >= 0 && tab == selectedTab())
            selectTab(tab);
    });

    m_closePicture->setIcon(tabClosePicture());
    m_closePicture->setAutoRaise(true);
    m_closePicture->setFixedSize(16, 16);
    m_closePicture->setIconSize(QSize(16, 16));
    m_closePicture->move(hiddenClosePictureLeft, 3);
    connect(m_closePicture, &QToolButton::clicked, this, &TabStrip::closeSelectedTab);
}

QString TabStrip::textOf(const TabEntry &entry)
{
    switch (entry.kind) {
    case TabKind::Level:
        return entry.caption + "[Уровень]    ";
    case TabKind::Active:
        return entry.caption + "[акт.]";
    case TabKind::Fon:
        return entry.caption + "[фон.]";
    case TabKind::Events:
        return entry.caption;
    }
    return entry.caption;
}

int TabStrip::selectedTab() const
{
    return m_bar->currentIndex();
}

int TabStrip::closePictureLeft() const
{
    return m_closePicture->x();
}

int TabStrip::find(TabKind kind, int ref) const
{
    for (int tab = 0; tab < count(); ++tab) {
        if (m_entries[size_t(tab)].kind == kind && m_entries[size_t(tab)].ref == ref)
            return tab;
    }
    return -1;
}

void TabStrip::openTab(const TabEntry &entry)
{
    int tab = find(entry.kind, entry.ref);
    if (tab < 0) {
        m_entries.push_back(entry);
        const QSignalBlocker quiet(m_bar);
        tab = m_bar->addTab(textOf(entry));
    } else {
        setCaption(tab, entry.caption);
    }
    selectTab(tab);
}

void TabStrip::setCaption(int tab, const QString &caption)
{
    TabEntry &entry = m_entries.at(size_t(tab));
    if (entry.caption == caption)
        return;
    entry.caption = caption;
    m_bar->setTabText(tab, textOf(entry));
}

void TabStrip::followSwap(TabKind kind, int upper)
{
    for (TabEntry &entry : m_entries) {
        if (entry.kind == kind && (entry.ref == upper || entry.ref == upper + 1))
            entry.ref = entry.ref == upper ? upper + 1 : upper;
    }
}

void TabStrip::followRemoval(TabKind kind, int removed)
{
    // The others are renumbered first: closing a selected tab shows its neighbour, which must
    // already name the right level or object.
    const int tab = find(kind, removed);
    for (TabEntry &entry : m_entries) {
        if (entry.kind == kind && entry.ref > removed)
            --entry.ref;
    }
    if (tab >= 0)
        closeTab(tab);
}

void TabStrip::followInsertion(TabKind kind, int inserted)
{
    for (TabEntry &entry : m_entries) {
        if (entry.kind == kind && entry.ref >= inserted)
            ++entry.ref;
    }
}

void TabStrip::selectTab(int tab)
{
    {
        const QSignalBlocker quiet(m_bar);
        m_bar->setCurrentIndex(tab);
    }
    moveClosePicture();
    emit tabSelected(selectedTab());
}

void TabStrip::closeSelectedTab()
{
    const int closed = selectedTab();
    if (closed >= 0)
        closeTab(closed);
}

void TabStrip::closeTab(int tab)
{
    const bool wasSelected = tab == selectedTab();
    m_entries.erase(m_entries.begin() + tab);
    {
        const QSignalBlocker quiet(m_bar);
        m_bar->removeTab(tab);
    }
    if (wasSelected)
        selectTab(tab < count() ? tab : tab - 1);
    else
        moveClosePicture();
}

void TabStrip::resizeEvent(QResizeEvent *)
{
    m_bar->setGeometry(0, 0, width(), height());
    moveClosePicture();
}

void TabStrip::moveClosePicture()
{
    if (m_closePicture->x() == hiddenClosePictureLeft && count() == 0)
        return;
    // The picture sits on the right end of the selected tab (tab rectangles include the
    // spacing after them); with no tab selected it stays left of the strip.
    const int tab = selectedTab();
    const int tabEnd = tab < 0 ? 0 : m_bar->x() + m_bar->tabRect(tab).right() + 1;
    m_closePicture->move(tabEnd - closePictureInset, (height() - m_closePicture->height()) / 2);
    m_closePicture->raise();
}

} // namespace zor::gui
