#pragma once

#include "events/catalogue.h"

#include <functional>

class QMenu;

namespace zor::gui {

// Fills `menu` with the catalogue's entries of `which`, in catalogue order: a submenu for each
// caption on the way to an item, hidden entries present but not shown, disabled ones greyed (a
// submenu whose entries are all hidden or all disabled is so itself). Choosing an item calls
// `chosen` with its entry.
void fillCatalogueMenu(QMenu *menu, CatalogueMenu which,
                       const std::function<void(const CatalogueEntry &)> &chosen);

} // namespace zor::gui
