/*
 * Builds the condition chooser. Each of the seven catalogue menus forwards a picked entry through
 * itemChosen, together with the object last clicked in either list. The five category buttons of
 * "Общие" pop up the first five menus, and the two object lists pop up their condition menus.
 * start fills the lists from the project before any object can be picked.
 */
#include "tfrnewevent.h"

#include "cataloguemenus.h"
#include "eventpictures.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

namespace zor::gui {
namespace {

constexpr int categoryCount = 5;

QGroupBox *box(const QString &title, QWidget *parent, int left, int width)
{
    auto *group = new QGroupBox(title, parent);
    group->setGeometry(left, 0, width, TfrNewEvent::chooserHeight);
    return group;
}

QListWidget *objectList(QGroupBox *group, const char *name)
{
    auto *list = new QListWidget(group);
    list->setObjectName(name);
    // Sets the list inside the group box's frame: inset 6 pixels at each side, 16 from the top
    // below the title, and 4 from the bottom.
    list->setGeometry(6, 16, group->width() - 12, group->height() - 20);
    return list;
}

} // namespace

TfrNewEvent::TfrNewEvent(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("TfrNewEvent");
    setFixedSize(chooserWidth, chooserHeight);
    setAutoFillBackground(true);
    for (int i = 0; i < int(m_menus.size()); ++i) {
        const auto which = CatalogueMenu(i);
        m_menus[size_t(i)] = new QMenu(this);
        // The object and name are read when an entry is picked, not when the menu is built.
        // Category entries therefore carry the last object picked in either list, which is 0 and
        // an empty name before any pick.
        fillCatalogueMenu(m_menus[size_t(i)], which, [this](const CatalogueEntry &entry) {
            emit itemChosen(entry, m_chosenObject, m_chosenFonName);
        });
    }

    QGroupBox *general = box("Общие", this, 0, 260);
    for (int i = 1; i <= categoryCount; ++i) {
        auto *button = new QToolButton(general);
        button->setObjectName(QString("category%1").arg(i));
        // Buttons step by 50 pixels from x=5, so button 5 starts at 205 and ends at 238, inside
        // the 260-wide box.
        button->setGeometry(50 * i - 45, 20, 33, 33);
        button->setIcon(categoryPicture(i - 1));
        button->setIconSize(QSize(33, 33));
        button->setAutoRaise(true);
        QMenu *categoryMenu = m_menus[size_t(i - 1)];
        // The pictures carry no caption: the hint names what each one offers.
        QStringList offered;
        // The hint is made once here, from the entries that are visible and enabled at
        // construction.
        for (const QAction *action : categoryMenu->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator())
                offered << action->text();
        }
        button->setToolTip(offered.join('\n'));
        connect(button, &QToolButton::clicked, this, [button, categoryMenu] {
            categoryMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
        });
        m_categories[size_t(i - 1)] = button;
    }
    m_fonList = objectList(box("Фоновые объекты", this, 262, 128), "fonList");
    m_activeList = objectList(box("Активные объекты", this, 392, 128), "activeList");
    connect(m_fonList, &QListWidget::itemClicked, this,
            [this] { objectPicked(m_fonList, CatalogueMenu::FonConditions); });
    connect(m_activeList, &QListWidget::itemClicked, this,
            [this] { objectPicked(m_activeList, CatalogueMenu::ActiveConditions); });
}

QMenu *TfrNewEvent::menu(CatalogueMenu which) const
{
    return m_menus.at(size_t(which));
}

void TfrNewEvent::start(const Project &project)
{
    m_fonList->clear();
    m_activeList->clear();
    // The project's objects are numbered from 1 to their count inclusive, so slot 0 is never
    // listed.
    for (int i = 1; i <= project.fonCount; ++i)
        m_fonList->addItem(QString::fromStdString(project.fonObjects[i].name));
    for (int i = 1; i <= project.activeCount; ++i)
        m_activeList->addItem(QString::fromStdString(project.activeObjects[i].name));
}

void TfrNewEvent::objectPicked(QListWidget *list, CatalogueMenu which)
{
    QListWidgetItem *item = list->currentItem();
    if (!item)
        return;
    // Row 0 is object 1, matching the numbering from 1 used by start.
    m_chosenObject = list->row(item) + 1;
    // An active pick keeps the previous background name.
    if (which == CatalogueMenu::FonConditions)
        m_chosenFonName = item->text();
    const QRect shown = list->visualItemRect(item);
    // visualItemRect is in viewport coordinates, so the menu opens under the clicked row.
    menu(which)->popup(list->viewport()->mapToGlobal(shown.bottomLeft()));
}

} // namespace zor::gui
