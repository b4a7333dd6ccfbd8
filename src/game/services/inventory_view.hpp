#pragma once

namespace game {

struct World;

// The icon of an inventory key that is no plain item name (a damaged or doctored save): drawn as
// the placeholder while there is no such art.
inline constexpr const char* kUnknownItemImage = "Background/mapItems/unknownItem.png";

// The inventory view from the record: one entry for every item the hero holds (a count above 0),
// with its image "Background/mapItems/" + name + ".png" when the name is plain (letters, digits,
// spaces, '_', '+', '-'); any other name gets kUnknownItemImage and one log line. Built once while
// the scene is created; the inventory intake keeps it in step with `gameData` afterwards.
void buildInventoryItems(World& w);

}  // namespace game
