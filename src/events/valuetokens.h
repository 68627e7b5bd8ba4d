#pragma once

#include "catalogue.h"

namespace zor {

// Whether the expression builder may offer the value tokens of text and indicator objects
// ("позиция[текст…]", "кол[индикатор…]") for an item of this menu. Their Java names the loop
// variables of those objects ("krt", "krl"), which the game opens around conditions and the
// actions of object columns but not around the actions of the general columns: there the
// game would not compile.
bool offersTextAndIndicatorTokens(CatalogueMenu menu);

} // namespace zor
