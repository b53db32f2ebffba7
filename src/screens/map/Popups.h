#pragma once

#include "data/Prelude.h"
#include "engine/scene/Node.h"
#include "screens/shop/Brewing.h"

// The economy's dialogs that a level-start dialog opens over itself, on the map that holds it.
namespace hexpot {

void openOutOfLivesDialog(Node* map);
void openRecipeDialog(Node* map, Potion potion);

} // namespace hexpot
