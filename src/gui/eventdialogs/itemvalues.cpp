#include "itemvalues.h"

namespace zor::gui {

bool askItemValues(QWidget *, const CatalogueEntry &entry, const ItemValuesContext &, ItemValues &)
{
    return entry.dialog == ValueDialog::None;
}

} // namespace zor::gui
