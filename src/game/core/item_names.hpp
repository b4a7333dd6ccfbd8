#pragma once
#include <string>
#include <string_view>

namespace game {

// The icon drawn for an item key that is no plain item name (a damaged or doctored save, a
// mistyped drop): the placeholder while there is no such art.
inline constexpr const char* kUnknownItemImage = "Background/mapItems/unknownItem.png";

// What an item's key may be made of to become part of a file name: letters, digits, spaces, '_',
// '+' and '-' ("+Heal Potion"). Anything else (a '/', a '.', a control character) could name
// another file than an item's icon.
bool isPlainItemName(std::string_view name);

// `folder` + key + ".png" for a plain key ("Background/mapItems/" + "clay" + ".png"); any other
// key gets kUnknownItemImage and one log line naming it.
std::string itemIconPath(std::string_view folder, std::string_view key);

// The two folders item icons live in.
inline constexpr std::string_view kMapItemsFolder = "Background/mapItems/";
inline constexpr std::string_view kAbilitiesFolder = "Background/abilities/";

}  // namespace game
