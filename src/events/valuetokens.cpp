/*
 * Returns false for the special, sound, level and timer action menus, and true for every other
 * menu.
 */
#include "valuetokens.h"

namespace zor {

bool offersTextAndIndicatorTokens(CatalogueMenu menu)
{
    switch (menu) {
    case CatalogueMenu::SpecialActions:
    case CatalogueMenu::SoundActions:
    case CatalogueMenu::LevelActions:
    case CatalogueMenu::TimerActions:
        return false;
    default:
        return true;
    }
}

} // namespace zor
