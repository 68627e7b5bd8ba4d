#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QTabBar;
class QToolButton;

namespace zor::gui {

enum class TabKind
{
    Level,
    Active,
    Fon,
    Events
};

// One open tab: what it shows and the level or object number it refers to (0 for events).
struct TabEntry
{
    TabKind kind = TabKind::Events;
    QString caption;
    int ref = 0;
};

// The strip of tabs above the work area, with the small close picture that sits on the right
// end of the selected tab, and the table of what each tab shows (entry i belongs to tab i).
class TabStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int tabWidth = 120;
    static constexpr int tabSpacing = 3;

    explicit TabStrip(QWidget *parent);

    static QString textOf(const TabEntry &entry);

    int count() const { return int(m_entries.size()); }
    const TabEntry &entry(int tab) const { return m_entries.at(size_t(tab)); }
    // The selected tab, -1 when there is none.
    int selectedTab() const;
    int closePictureLeft() const;
    // The strip's height: its tabs' and 3 pixels above and below them.
    int stripHeight() const { return m_tabHeight + 6; }

    // Selects the tab of that kind and number, appending it first when there is none; an
    // open tab takes the entry's caption.
    void openTab(const TabEntry &entry);
    void selectTab(int tab);
    void closeSelectedTab();
    void closeTab(int tab);
    void setCaption(int tab, const QString &caption);

    // The tabs follow the levels or definitions of a kind when their numbers change: `upper`
    // and the next swapped; `removed` is gone (its tab closes) and those after it moved down
    // one; `inserted` came back and those from it on moved up one.
    void followSwap(TabKind kind, int upper);
    void followRemoval(TabKind kind, int removed);
    void followInsertion(TabKind kind, int inserted);

protected:
    void resizeEvent(QResizeEvent *event) override;

signals:
    // A tab was chosen (or, after closing, the tab that took the closed one's place; -1 when
    // none is left). The window shows the work panel that belongs to it.
    void tabSelected(int tab);

private:
    int find(TabKind kind, int ref) const;
    void moveClosePicture();

    std::vector<TabEntry> m_entries;
    QTabBar *m_bar = nullptr;
    int m_tabHeight = 18;
    QToolButton *m_closePicture = nullptr;
};

} // namespace zor::gui
