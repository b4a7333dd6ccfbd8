#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/prop_type.hpp"

namespace game {

struct World;
struct MapProp;

// What struck a harvestable: the kinds wait differently for the sword and a bomb's blast, and only
// the sword makes the kind's sound.
enum class HarvestBy { sword, bomb };

// After a harvest the prop stands up again after a wait, stays broken for the rest of the visit,
// or is taken off the map after a wait; a bomb's blast may also leave a kind alone.
enum class HarvestAfter { standUp, stayBroken, removed, untouched };

struct HarvestOutcome {
    HarvestAfter after = HarvestAfter::stayBroken;
    double waitMs = 0;  // standUp and removed
};

// One harvest kind, the `type` of a prop with `flower` set. A harvest draws one whole number from
// 1 to `draw` and drops the item that number gives, if any; `always` drops on every harvest; a
// chest drops its own material.
struct HarvestKind {
    PropType type = PropType::none;
    int draw = 0;
    std::vector<std::pair<int, std::string_view>> yields;  // drawn number -> item key
    std::string_view always;
    bool ownMaterial = false;  // the chest's `treasure`
    HarvestOutcome sword, bomb;
    std::string_view sound;  // the sword's
};

const std::vector<HarvestKind>& harvestKinds();
const HarvestKind* harvestKind(PropType type);

// What a chest of that material gives: the material itself when it is one a chest may hold
// ("clay", "gold", "iron", "lithium", "spinel", "gem", "leather", "feather", "silver", "metal"),
// a heal potion for any other (none given, or a mistyped one).
std::string chestItem(const std::string& material);

// The item key one harvest of `prop` gives by its kind (drawing the number where the kind draws
// one), or empty for nothing.
std::string harvestYield(const HarvestKind& kind, const MapProp& prop);

// The harvest of a standing harvestable struck by the sword or caught in a bomb's blast: it is
// marked dead and shows "dead" with the effect "explode", drops what its kind's draw gives at its
// position, and arms its kind's wait (standing up shows "bloom" again, removal takes it off the
// map and out of `mapObjectList`); the sword also plays the kind's sound. The wait is a value
// transition, so leaving the screen cancels it and the next visit builds the prop standing; a
// pause does not hold it. The hit feel of the blow (hit-stop, camera shake) is the striker's.
// False, and nothing done, for a prop that is not harvestable, is dead or removed, whose kind is
// unknown, or that the blast leaves alone.
bool harvestProp(World& w, MapProp& prop, HarvestBy by);

}  // namespace game
