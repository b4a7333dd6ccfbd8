/*
 * Builds icon paths from item keys, testing each byte against fixed ASCII ranges rather than the
 * locale, so an accented letter also leads to the placeholder.
 */
#include "game/core/item_names.hpp"

#include <algorithm>

#include "platform/core/log.hpp"

namespace game {

bool isPlainItemName(std::string_view name) {
    auto plain = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '_' || c == '+' || c == '-';
    };
    // all_of holds for an empty range, so without the first test an empty key would pass as plain.
    return !name.empty() && std::all_of(name.begin(), name.end(), plain);
}

std::string itemIconPath(std::string_view folder, std::string_view key) {
    if (isPlainItemName(key)) return std::string(folder) + std::string(key) + ".png";
    platform::log("Item \"", std::string(key),
                  "\" is not a plain item name; drawn with the unknown item's icon");
    return kUnknownItemImage;
}

}  // namespace game
