#pragma once

namespace game {

struct World;

// The inventory view from the record: one entry for every item the hero holds (a count above 0),
// with its image from itemIconPath (core/item_names.hpp): a name that is not plain gets the
// unknown item's icon and one log line. Built once while
// the scene is created; the inventory intake keeps it in step with `gameData` afterwards.
void buildInventoryItems(World& w);

}  // namespace game
