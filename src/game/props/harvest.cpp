/*
 * Turns a blow on a harvestable prop into loot and a change of its state. harvestProp looks up the
 * row for the prop's type in a constant table, picks the outcome for the sword or the bomb, lets
 * harvestYield choose the item, and then leaves the prop broken or arms a wait that ends in
 * standUp or takeOff. isDead ties the steps together: it is set at the harvest and cleared only by
 * standUp, so a broken prop yields nothing more until then.
 */
#include "game/props/harvest.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "game/combat/hit_effects.hpp"
#include "game/combat/loot.hpp"
#include "game/core/item_names.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"

namespace game {
namespace {

using After = HarvestAfter;

// Takes seconds, while the outcome stores milliseconds: standsUpAfter(10) waits 10000.
constexpr HarvestOutcome standsUpAfter(double seconds) {
    return {After::standUp, seconds * 1000};
}
constexpr HarvestOutcome kStaysBroken{After::stayBroken, 0};

// One row for each type; fields left out keep their defaults, so the crate, with no draw, no fixed
// item and no material of its own, drops nothing. The drawn numbers set the odds: a flower prop
// draws from 1 to 35 and lists 5 numbers, three of them "flower", so 30 draws in 35 give nothing.
const std::vector<HarvestKind> kKinds = {
    {.type = PropType::flower,
     .draw = 35,
     .yields = {{9, "chili"}, {1, "flower"}, {2, "flower"}, {7, "flower"}, {5, "cotton"}},
     .sword = standsUpAfter(10),
     .bomb = standsUpAfter(10),
     .sound = "grass"},
    {.type = PropType::leaf,
     .draw = 35,
     .yields = {{9, "chili"}, {1, "leaf"}, {2, "leaf"}, {3, "leaf"}, {5, "cotton"}},
     .sword = standsUpAfter(10),
     .bomb = standsUpAfter(10),
     .sound = "grass"},
    {.type = PropType::cactus,
     .draw = 20,
     .yields = {{1, "cactus"}, {2, "cactus"}, {3, "cactus"}, {5, "apple"}},
     .sword = standsUpAfter(10),
     .bomb = standsUpAfter(20),
     .sound = "grass"},
    {.type = PropType::tree,
     .draw = 20,
     .yields = {{1, "wood"}, {2, "stick"}, {3, "stick"}, {4, "stick"}},
     .sword = standsUpAfter(30),
     .bomb = standsUpAfter(30),
     .sound = "wood"},
    {.type = PropType::campTree,
     .draw = 15,
     .yields = {{1, "wood"}, {2, "stick"}, {3, "stick"}},
     .sword = standsUpAfter(50),
     .bomb = standsUpAfter(50),
     .sound = "wood"},
    {.type = PropType::skull,
     .draw = 15,
     .yields = {{1, "skull"}, {2, "skull"}, {3, "skull"}, {10, "stick"}, {12, "stick"}},
     .sword = kStaysBroken,
     .bomb = kStaysBroken,
     .sound = "bone"},
    {.type = PropType::bone,
     .always = "bone",
     .sword = kStaysBroken,
     .bomb = kStaysBroken,
     .sound = "bone"},
    {.type = PropType::rock,
     .always = "rock",
     .sword = kStaysBroken,
     .bomb = kStaysBroken,
     .sound = "rock"},
    {.type = PropType::crate,
     .sword = {After::removed, 500},
     .bomb = kStaysBroken,
     .sound = "rock"},
    {.type = PropType::treasure,
     .ownMaterial = true,
     .sword = {After::removed, 400},
     .bomb = {After::untouched, 0},
     .sound = "wood"},
};

}  // namespace

namespace {
constexpr std::array<std::string_view, 10> kChestMaterials = {
    "clay", "gold", "iron", "lithium", "spinel", "gem", "leather", "feather", "silver", "metal",
};
}  // namespace

std::string chestItem(const std::string& material) {
    // The match is exact, so "Gold" with a capital counts as unknown and gives "healPotion".
    auto known = std::find(kChestMaterials.begin(), kChestMaterials.end(), material);
    return known == kChestMaterials.end() ? "healPotion" : material;
}

// The sources are tried in a fixed order, the prop's own material, then the fixed item, then the
// draw, and the first that applies wins. Only the last uses up a random number.
std::string harvestYield(const HarvestKind& kind, const MapProp& prop) {
    if (kind.ownMaterial) return chestItem(prop.treasure);
    if (!kind.always.empty()) return std::string(kind.always);
    // Keeps random from being asked for a range that ends below 1; the crate stops here.
    if (kind.draw <= 0) return {};
    const int drawn = platform::random(1, kind.draw);
    // For a tree, drawing 1 gives "wood", 2 to 4 give "stick", and 5 to 20 match no entry and give
    // an empty string.
    auto hit = std::find_if(kind.yields.begin(), kind.yields.end(),
                            [drawn](const auto& y) { return y.first == drawn; });
    return hit == kind.yields.end() ? std::string() : std::string(hit->second);
}

namespace {

void play(MapProp& prop, const char* sequence) {
    prop.setSequence(sequence);
    prop.play();
}

// A timed wait tied to the prop: a transition that changes nothing.
void afterWait(World& w, MapProp& prop, double ms, void (*then)(World&, MapProp&)) {
    std::weak_ptr<MapProp> ref = prop.as<MapProp>();
    platform::transitions().to(prop,
                               {.time = ms, .onComplete = whileVisiting(w, [ref, then](World& w) {
                                                auto p = ref.lock();
                                                // During the wait the prop may have been removed or
                                                // the stage may have begun to close; the follow-up
                                                // is dropped in both cases.
                                                if (!platform::alive(p) || w.ctx.app.leavingStage)
                                                    return;
                                                then(w, *p);
                                            })});
}

// The unused World parameter is there so that the function fits the pointer afterWait takes.
// Clearing isDead lets harvestProp accept the prop again.
void standUp(World&, MapProp& prop) {
    prop.isDead = false;
    play(prop, "bloom");
}

void takeOff(World& w, MapProp& prop) {
    removeProp(w, prop);
}

}  // namespace

const std::vector<HarvestKind>& harvestKinds() {
    return kKinds;
}

// The pointer leads into the constant table, so callers may keep it but must not free it; a type
// without a row gives null.
const HarvestKind* harvestKind(PropType type) {
    auto it = std::find_if(kKinds.begin(), kKinds.end(),
                           [type](const HarvestKind& k) { return k.type == type; });
    return it == kKinds.end() ? nullptr : &*it;
}

bool harvestProp(World& w, MapProp& prop, HarvestBy by) {
    if (!prop.flower || prop.isDead || prop.isRemoved()) return false;
    const HarvestKind* kind = harvestKind(prop.type);
    if (!kind) {
        const std::string name(propTypeName(prop.type));
        // The key holds the type's name, so repeated blows on one unknown kind are logged once,
        // while another kind still gets its own line.
        platform::logOnce("harvest-kind:" + name, "Harvest: no harvest kind \"" + name + "\"");
        return false;
    }
    const HarvestOutcome& outcome = by == HarvestBy::sword ? kind->sword : kind->bomb;
    // Leaves before anything has changed: a chest caught in a blast keeps standing and can still
    // be opened with the sword.
    if (outcome.after == After::untouched) return false;

    // Set before the loot is dropped and the wait is armed, so a second hit on the broken prop is
    // refused at the top and cannot drop twice.
    prop.isDead = true;
    play(prop, "dead");
    createEffect(w, prop.x, prop.y, "explode");
    if (const std::string item = harvestYield(*kind, prop); !item.empty()) {
        dropLoot(w, item, itemIconPath(kMapItemsFolder, item), prop.x, prop.y);
    }
    // The same prop can end differently by striker: a crate cut by the sword is taken away after
    // 500 ms, while one hit by a bomb stays broken.
    switch (outcome.after) {
        case After::standUp:
            afterWait(w, prop, outcome.waitMs, standUp);
            break;
        case After::removed:
            afterWait(w, prop, outcome.waitMs, takeOff);
            break;
        case After::stayBroken:
        case After::untouched:
            break;
    }
    if (by == HarvestBy::sword) w.ctx.sounds.playSound(std::string(kind->sound));
    return true;
}

}  // namespace game
