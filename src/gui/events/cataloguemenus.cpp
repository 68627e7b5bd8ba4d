/*
 * Builds catalogue menus. fillCatalogueMenu walks the catalogue and, for each entry of the
 * requested menu, creates or reuses a nested submenu for every caption but the last in the entry's
 * path. It then adds the last caption as an action wired to the callback. Once every entry is in,
 * settleSubmenus passes the leaves' visibility and enablement upward. Submenus are matched by
 * caption, so entries that share a path prefix land in one submenu.
 */
#include "cataloguemenus.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace zor::gui {
namespace {

// Returns the first submenu of parent with exactly this caption, or appends a new one; a plain
// action with the same caption is not matched.
QMenu *submenu(QMenu *parent, const QString &caption)
{
    for (QAction *action : parent->actions()) {
        if (action->menu() && action->text() == caption)
            return action->menu();
    }
    return parent->addMenu(caption);
}

// A submenu takes the state its entries share.
void settleSubmenus(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        QMenu *sub = action->menu();
        if (!sub)
            continue;
        // Children are settled first, so a submenu whose own submenus were all hidden is itself
        // seen as hidden. An empty submenu passes the all_of test and is hidden as well.
        settleSubmenus(sub);
        const QList<QAction *> entries = sub->actions();
        const auto hidden = [](const QAction *a) { return !a->isVisible(); };
        const auto disabled = [](const QAction *a) { return !a->isEnabled(); };
        // Hiding is checked before disabling. A mix of hidden and disabled entries leaves the
        // submenu shown and enabled, since a hidden entry stays enabled and neither all_of holds.
        if (std::all_of(entries.begin(), entries.end(), hidden))
            action->setVisible(false);
        else if (std::all_of(entries.begin(), entries.end(), disabled))
            action->setEnabled(false);
    }
}

} // namespace

void fillCatalogueMenu(QMenu *menu, CatalogueMenu which,
                       const std::function<void(const CatalogueEntry &)> &chosen)
{
    for (const CatalogueEntry &entry : catalogue()) {
        if (entry.menu != which)
            continue;
        QMenu *parent = menu;
        // Every caption but the last names a submenu, and a one-caption path goes straight into
        // menu. The path must not be empty, because back() is taken below.
        for (size_t i = 0; i + 1 < entry.path.size(); ++i)
            parent = submenu(parent, QString::fromStdString(entry.path[i]));
        QAction *item = parent->addAction(QString::fromStdString(entry.path.back()));
        item->setVisible(entry.state != EntryState::Hidden);
        item->setEnabled(entry.state != EntryState::Disabled);
        // The lambda keeps a pointer into the catalogue, so the catalogue's entries must outlive
        // the menu's actions.
        const CatalogueEntry *chosenEntry = &entry;
        QObject::connect(item, &QAction::triggered, menu,
                         [chosen, chosenEntry] { chosen(*chosenEntry); });
    }
    settleSubmenus(menu);
}

} // namespace zor::gui
