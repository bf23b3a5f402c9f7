#pragma once
namespace gh {
struct Game;
// Rebuilds the filtered car-model list from the all-models list through the company and category
// filter lists. A turn runs it, and so does a click on either filter list, so the player sees the
// same rule either way.
void filteredModelsRefresh(Game& game);
}  // namespace gh
