/*
 * Answers, for an item's key, which family it belongs to, what picking it up does and which icon
 * it has. The answers come from one constant table whose rows point to arrays of keys, and a
 * lookup walks the rows in order until a key matches. Keys that match none share a fallback row,
 * so a lookup always yields a row. Table, keys and fallback are constants that live as long as the
 * program, so the pointers and spans handed out stay valid.
 */
#include "game/combat/item_catalog.hpp"

#include <array>

#include "game/core/item_names.hpp"

namespace game {
namespace {

// The array sizes are written by hand. A size larger than its list would compile and leave entries
// with an empty key, which itemInfo("") would then find.
constexpr std::array<CatalogKey, 20> kMaterials = {{
    {"bone"},    {"bread"},   {"cactus"}, {"chili"},  {"coal"},    {"flower"}, {"rock"},
    {"stick"},   {"leaf"},    {"iron"},   {"wood"},   {"lithium"}, {"vial"},   {"skull"},
    {"feather"}, {"leather"}, {"spinel"}, {"silver"}, {"gold"},    {"meat"},
}};
constexpr std::array<CatalogKey, 4> kNewMaterials = {{{"apple"}, {"clay"}, {"cotton"}, {"gem"}}};
// The scene is spelled out for each gem because it does not always follow from the key: `heart`
// starts "scenarioHeart4".
constexpr std::array<CatalogKey, 10> kStoryGems = {{
    {.key = "sapphire", .scenario = "scenarioSapphire"},
    {.key = "rope", .scenario = "scenarioRope"},
    {.key = "emerald", .scenario = "scenarioEmerald"},
    {.key = "opal", .scenario = "scenarioOpal"},
    {.key = "moonstone", .scenario = "scenarioMoonstone"},
    {.key = "topaz", .scenario = "scenarioTopaz"},
    {.key = "ruby", .scenario = "scenarioRuby"},
    {.key = "amethyst", .scenario = "scenarioAmethyst"},
    {.key = "metal", .scenario = "scenarioMetal"},
    {.key = "heart", .scenario = "scenarioHeart4"},
}};
constexpr std::array<CatalogKey, 1> kPotions = {{{"healPotion"}}};
// The circuits are key items too, but no enemy or prop drops them.
constexpr std::array<CatalogKey, 7> kKeyItems = {{
    {"redRing"},
    {"greenRing"},
    {"blueRing"},
    {"yellowRing"},
    {.key = "boneSoul", .scenario = "scenarioBoneKey"},
    {"circuit"},
    {"energizedCircuit"},
}};
constexpr std::array<CatalogKey, 6> kAbilityDrops = {{
    {.key = "run", .abilityFlag = "run"},
    {.key = "deflect", .abilityFlag = "deflect"},
    {.key = "beam", .abilityFlag = "beam"},
    {.key = "comboLv2", .abilityFlag = "comboLv2"},
    {.key = "deflectLv2", .abilityFlag = "deflectLv2"},
    // The drop's name differs from the flag it grants.
    {.key = "healLv2", .abilityFlag = "healPotionLv2"},
}};
// Apart from the other ability drops because a row has just one effect, and this one raises the
// potion cap instead of setting a flag.
constexpr std::array<CatalogKey, 1> kPotionBelt = {{{"+Heal Potion"}}};
constexpr std::array<CatalogKey, 1> kOrbs = {{{"exp"}}};

constexpr std::array<ItemRow, 8> kCatalog = {{
    {ItemGroup::material, kMaterials, PickUpEffect::inventory, true, kMapItemsFolder},
    {ItemGroup::newMaterial, kNewMaterials, PickUpEffect::inventory, true, kMapItemsFolder},
    {.group = ItemGroup::storyGem,
     .keys = kStoryGems,
     .effect = PickUpEffect::storyGem,
     .expires = false,
     .iconFolder = kMapItemsFolder,
     .takenAlongWhenLeft = true},
    {ItemGroup::potion, kPotions, PickUpEffect::potion, true, kMapItemsFolder},
    {ItemGroup::keyItem, kKeyItems, PickUpEffect::keyItem, false, kMapItemsFolder},
    {.group = ItemGroup::abilityDrop,
     .keys = kAbilityDrops,
     .effect = PickUpEffect::ability,
     .expires = false,
     .iconFolder = kAbilitiesFolder,
     .takenAlongWhenLeft = true},
    {.group = ItemGroup::abilityDrop,
     .keys = kPotionBelt,
     .effect = PickUpEffect::potionCapacity,
     .expires = false,
     .iconFolder = kAbilitiesFolder,
     .takenAlongWhenLeft = true},
    {ItemGroup::experience, kOrbs, PickUpEffect::experience, true, kMapItemsFolder, "exp2"},
}};

// Whatever the catalogue does not name counts as a material.
constexpr ItemRow kUnlisted = {
    ItemGroup::newMaterial, {}, PickUpEffect::inventory, true, kMapItemsFolder};

}  // namespace

std::span<const ItemRow> itemCatalog() {
    return kCatalog;
}

// The first match wins, so a key listed in two rows would keep the later one from being found.
// "healLv2" gives the row of ability drops and the entry with the flag "healPotionLv2". `row` is
// never null, `key` may be.
ItemInfo itemInfo(std::string_view key) {
    for (const ItemRow& row : kCatalog) {
        for (const CatalogKey& k : row.keys) {
            if (k.key == key) return {&row, &k};
        }
    }
    return {&kUnlisted, nullptr};
}

std::string lootIconPath(std::string_view key) {
    const ItemInfo info = itemInfo(key);
    // "exp" belongs to a row with a stem, so its icon is "exp2.png" in the folder of map items;
    // "ruby" has none and goes through itemIconPath under its own name.
    if (!info.row->iconStem.empty()) {
        return std::string(info.row->iconFolder) + std::string(info.row->iconStem) + ".png";
    }
    return itemIconPath(info.row->iconFolder, key);
}

}  // namespace game
