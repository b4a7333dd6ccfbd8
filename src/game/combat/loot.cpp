/*
 * Takes a dropped item through its life: delayed creation, a hop, a body switched on at landing,
 * then either expiry or a flight to the hero and its effect. Timers and transitions hand the item
 * on by weak reference, so a pending step does nothing once it is gone. Two flags keep the paths
 * apart: isLooted, set at the touch, ends the expiry, and taken, set as the effect is paid, lets
 * either reachHero() or takeAlongDropsLeftBehind() pay, not both. The experience amount travels in
 * the callbacks, as the item has no field for it.
 */
#include "game/combat/loot.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "game/combat/experience.hpp"
#include "game/combat/floating_text.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/combat/item_catalog.hpp"
#include "game/combat/xp_bar.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/world.hpp"
#include "game/services/new_ability_window.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using LootRef = std::weak_ptr<LootPickup>;

// The body delay must stay below the shortest hop, 160 + 50 + 220 = 430 ms. land() switches on a
// body that is already there; one given after the landing would stay off and the item could not be
// picked up.
constexpr double kMakeDelayMs = 50, kBodyDelayMs = 50;
constexpr double kIconSize = 14;

// The hop, in units and ms, sideways away from the hero.
constexpr int kHopBase = 30, kRiseBase = 150, kFallBase = 210;
constexpr int kHopExtraMin = 1, kHopExtraMax = 10, kTimeExtraMin = 10, kTimeExtraMax = 50;
constexpr double kRiseAside = 5, kDriftAside = 6, kFallAside = 8, kLandBelow = 5;
constexpr double kDriftMs = 50;

constexpr double kExpiryWaitMs = 10000;
// The blink before an item left lying goes: each step sets the alpha and waits; the item goes
// after the last.
struct BlinkStep {
    double alpha;
    double thenMs;
};
constexpr std::array<BlinkStep, 4> kBlink = {{{0, 250}, {1, 200}, {0, 150}, {1, 100}}};

constexpr double kFlyMs = 250;
constexpr double kPopStopMs = 20, kPopTimeScale = 0.05;
constexpr double kPopMs = 100, kPopRise = 3, kPopScale = 1.2, kXpPopScale = 1.7;
constexpr int kBeltPotions = 4;
// Default for the saved cap, so the hero holds at most 3 potions until kBeltPotions is stored.
constexpr int kDefaultPotionCap = 3;

// The first test guards the second: physics() is asked only while a physics world exists.
bool hasBody(const platform::DisplayObject& obj) {
    return platform::PhysicsWorld::hasCurrent() && platform::physics().hasBody(obj);
}

void removeIfThere(const platform::ObjRef& ref) {
    if (auto obj = ref.lock()) obj->removeSelf();
}

// ---- The hop ---------------------------------------------------------------------------------

void land(const LootRef& ref) {
    auto loot = ref.lock();
    if (platform::alive(loot) && hasBody(*loot)) platform::physics().setActive(*loot, true);
}

// Chains three transitions: rise, drift, fall. The targets are all counted from the drop point,
// not from where the last leg ended. With the drop at x = 120 and the hero at 100, d is 1 and x
// runs to 125, 126, then 128; with the hero on the right it runs to 115, 114, 112. A hero straight
// above or below, or none at all, counts as being on the left.
void hop(World& w, LootPickup& loot, double x, double y) {
    auto hero = w.hero();
    const double d = !hero || hero->x <= x ? 1 : -1;
    const double height = kHopBase + platform::random(kHopExtraMin, kHopExtraMax);
    const double riseMs = kRiseBase + platform::random(kTimeExtraMin, kTimeExtraMax);
    const double fallMs = kFallBase + platform::random(kTimeExtraMin, kTimeExtraMax);
    LootRef ref = loot.as<LootPickup>();

    // Written in reverse order, since each leg holds a copy of the one that follows it.
    auto fall = [ref, x, y, d, fallMs] {
        auto l = ref.lock();
        if (!l) return;
        platform::transitions().to(*l, {.x = x + kFallAside * d,
                                        .y = y + kLandBelow,
                                        .time = fallMs,
                                        .easing = platform::easing::inQuad,
                                        .onComplete = [ref] { land(ref); }});
    };
    // Gives no y, so the item hangs at the top of the hop for these 50 ms.
    auto drift = [ref, x, d, fall] {
        auto l = ref.lock();
        if (!l) return;
        platform::transitions().to(
            *l, {.x = x + kDriftAside * d, .time = kDriftMs, .onComplete = fall});
    };
    platform::transitions().to(loot, {.x = x + kRiseAside * d,
                                      .y = y - height,
                                      .time = riseMs,
                                      .easing = platform::easing::outQuad,
                                      .onComplete = drift});
}

// ---- Expiry ----------------------------------------------------------------------------------

// Step `step` of the blink, then the next one; the item goes after the last. An item the hero
// has touched meanwhile is on its way to him and stays.
void blink(World& w, const LootRef& ref, std::size_t step) {
    // The flag is tested again at each step, as the hero may touch the item between two of them.
    // Steps 0 to 3 fall at 0, 250, 450 and 600 ms; step 4 equals the table's size and removes the
    // item at 700 ms, before the table would be read past its end.
    auto loot = ref.lock();
    if (!platform::alive(loot) || loot->isLooted) return;
    if (step == kBlink.size()) {
        loot->removeSelf();
        return;
    }
    loot->alpha = kBlink[step].alpha;
    platform::timers().performWithDelay(
        *loot, kBlink[step].thenMs,
        whileVisiting(w, [ref, step](World& w) { blink(w, ref, step + 1); }));
}

void startExpiry(World& w, LootPickup& loot) {
    LootRef ref = loot.as<LootPickup>();
    // This transition changes no property and serves purely as a clock. It starts with the body,
    // so after a hop it has already run 380 to 460 ms at the landing. A touch does not cancel it;
    // blink() sees isLooted and stops.
    platform::transitions().to(
        loot, {.time = kExpiryWaitMs,
               .onComplete = whileVisiting(w, [ref](World& w) { blink(w, ref, 0); })});
}

// ---- Pick-up ---------------------------------------------------------------------------------

void setAndSave(World& w, const std::string& sub, const std::string& key, nlohmann::json value) {
    w.gameData.set(sub, key, std::move(value));
    saveWorld(w);
}

void takePotion(World& w, Hero& hero) {
    // potionCapacity is the number of potions held, not the limit. With a cap of 3, a hero holding
    // 2 goes to 3 and one holding 3 stays there.
    const int cap = w.gameData.integer("extra", "potionMaxCapacity", kDefaultPotionCap);
    // At the cap the potion is used up without effect.
    if (hero.potionCapacity < cap) ++hero.potionCapacity;
    if (auto button = w.hud.potionButton.lock()) {
        button->setLabel(std::to_string(hero.potionCapacity));
    }
}

void takeExperience(World& w, Hero& hero, LootPickup& orb, int experience) {
    // The hero and both bars have the amount at once, while the level-up check and the save wait
    // for the end of the orb's pop.
    hero.exp += experience;
    for (const auto& ref : {w.hud.mainGameXPBar, w.hud.menuXPBar}) {
        if (auto bar = ref.lock()) bar->update(w);
    }
    popXpPickup(w, orb, experience);
}

// What the item does as it reaches the hero, by its catalogue row.
void reachHero(World& w, LootPickup& loot, int experience) {
    auto hero = w.hero();
    if (!hero || loot.taken) return;
    // Set before the effect is paid, so that leaving the scene during the pop does not pay it a
    // second time.
    loot.taken = true;
    const LootEntry entry = loot.lootItem;
    const ItemInfo info = itemInfo(entry.name);
    // An entry without a key record gives an empty scenario name, which the keyItem case tests
    // for.
    const std::string scenario(info.key ? info.key->scenario : std::string_view{});
    switch (info.row->effect) {
        case PickUpEffect::inventory:
            popLootPickup(w, loot);
            addItemToInventory(w, entry);
            break;
        // Unlike a key item, a story gem starts its scenario untested and ahead of the pop, so its
        // catalogue entry has to name one.
        case PickUpEffect::storyGem:
            w.ctx.story.startScenario(scenario);
            popLootPickup(w, loot);
            addItemToInventory(w, entry);
            break;
        case PickUpEffect::potion:
            takePotion(w, *hero);
            popLootPickup(w, loot);
            break;
        case PickUpEffect::keyItem:
            popLootPickup(w, loot);
            addItemToKeyInventory(w, entry);
            if (!scenario.empty()) w.ctx.story.startScenario(scenario);
            break;
        case PickUpEffect::ability:
            popLootPickup(w, loot);
            newAbilityWindow(w, entry.name);
            // The flag's name comes from the key record, so an ability entry must have one.
            setAndSave(w, "ability", std::string(info.key->abilityFlag), true);
            break;
        case PickUpEffect::potionCapacity:
            popLootPickup(w, loot);
            newAbilityWindow(w, entry.name);
            // Stores the fixed 4 instead of adding one, so taking such an item twice still leaves
            // a cap of 4.
            setAndSave(w, "extra", "potionMaxCapacity", kBeltPotions);
            break;
        // No popLootPickup() here: takeExperience() starts the orb's own pop, which also removes
        // it.
        case PickUpEffect::experience:
            takeExperience(w, *hero, loot, experience);
            break;
    }
    w.ctx.sounds.playSound("loot");
}

void onLootContact(World& w, const platform::CollisionEvent& event, int experience) {
    // Only the start of a contact with the hero's kLoot element counts; his other elements do not
    // draw items in.
    if (!event.began() || event.otherElement != kLoot) return;
    auto* loot = recordAs<LootPickup>(event.self);
    const Hero* hero = recordAs<Hero>(event.other);
    if (!loot || !hero || loot->isLooted) return;
    // From here until reachHero() the item is looted but not yet taken. If the scene is left
    // during the flight, takeAlongDropsLeftBehind() can still pay it.
    loot->isLooted = true;
    loot->alpha = 1;  // a blink stops where it is
    LootRef ref = loot->as<LootPickup>();
    // The target is the hero's position at the touch. The item does not follow him if he walks on,
    // and the effect comes at the end of the flight wherever he is.
    platform::transitions().to(*loot, {.x = hero->x,
                                       .y = hero->y,
                                       .time = kFlyMs,
                                       .easing = platform::easing::inOutCirc,
                                       .onComplete = whileVisiting(w, [ref, experience](World& w) {
                                           if (auto l = ref.lock(); platform::alive(l))
                                               reachHero(w, *l, experience);
                                       })});
}

// The body, switched off until the hop lands, and the wait of an item that expires.
void giveBody(World& w, const LootRef& ref, int experience) {
    auto loot = ref.lock();
    auto hero = w.hero();
    // An item refused here gets neither body nor expiry: it finishes its hop and lies there,
    // beyond pick-up.
    if (!platform::alive(loot) || !hero || hero->isDead || w.ctx.app.leavingStage) return;
    if (!platform::PhysicsWorld::hasCurrent()) return;
    platform::PhysicsWorld& physics = platform::physics();
    physics.addBodyFromBounds(*loot, platform::BodyType::Dynamic,
                              {.isSensor = true, .filter = kLootFilter});
    physics.setFixedRotation(*loot, loot->isFixedRotation);
    // Keeps the hero from catching the item in mid-air. land() switches the body on, and land() is
    // reached through hop(), so an item made by createLootFromEnemy() alone stays switched off.
    physics.setActive(*loot, false);
    physics.addCollisionListener(
        *loot, whileVisiting(w, [experience](World& w, const platform::CollisionEvent& e) {
            onLootContact(w, e, experience);
        }));
    if (itemInfo(loot->lootItem.name).row->expires) startExpiry(w, *loot);
}

// Shared by both pops. The rise is measured from where the object is now, and `done` has to remove
// the object, as nothing here does.
void popRise(World& w, platform::DisplayObject& obj, double scale,
             std::function<void(World&)> done) {
    platform::transitions().to(obj, {.y = obj.y - kPopRise,
                                     .xScale = scale,
                                     .yScale = scale,
                                     .time = kPopMs,
                                     .onComplete = whileVisiting(w, std::move(done))});
}

}  // namespace

void takeAlongDropsLeftBehind(World& w) {
    for (const platform::ObjRef& ref : w.screen.mapObjectList) {
        auto obj = ref.lock();
        auto* loot = recordAs<LootPickup>(obj.get());
        // Tests taken and not isLooted, so an item still flying to the hero is included while one
        // that has already paid is passed over.
        if (!loot || loot->isRemoved() || loot->taken) continue;
        const LootEntry& entry = loot->lootItem;
        const ItemInfo info = itemInfo(entry.name);
        if (!info.row->takenAlongWhenLeft) continue;
        // Also stops a flight that ends later: reachHero() returns on this flag.
        loot->taken = true;
        platform::log("Taken along as the scene is left: ", entry.name);
        switch (info.row->effect) {
            case PickUpEffect::ability:
                setAndSave(w, "ability", std::string(info.key->abilityFlag), true);
                break;
            case PickUpEffect::potionCapacity:
                setAndSave(w, "extra", "potionMaxCapacity", kBeltPotions);
                break;
            case PickUpEffect::inventory:
            case PickUpEffect::storyGem:
                addItemToInventory(w, entry);
                break;
            case PickUpEffect::keyItem:
                addItemToKeyInventory(w, entry);
                break;
            case PickUpEffect::potion:
            case PickUpEffect::experience:
                break;  // the catalogue never keeps these
        }
    }
}

void dropLoot(World& w, const std::string& key, const std::string& icon, double x, double y,
              int experience) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return;
    // The names are captured by value because the caller's strings may be gone when the timer
    // fires. The timer belongs to the layer, as there is no item yet to own it.
    auto make = [key, icon, x, y, experience](World& w) {
        if (auto loot = createLootFromEnemy(w, key, icon, x, y, experience)) hop(w, *loot, x, y);
    };
    platform::timers().performWithDelay(*layer, kMakeDelayMs, whileVisiting(w, make));
}

std::shared_ptr<LootPickup> createLootFromEnemy(World& w, const std::string& key,
                                                const std::string& icon, double x, double y,
                                                int experience) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return nullptr;
    auto loot = platform::newImageRect<LootPickup>(*layer, icon, kIconSize, kIconSize);
    setCategory(*loot, Category::loot);
    loot->debugName = "loot";
    loot->x = x;
    loot->y = y;
    loot->isMapObject = true;
    loot->lootItem = {.name = key, .image = icon};
    // This listing is how takeAlongDropsLeftBehind() finds the item.
    w.screen.mapObjectList.push_back(loot);
    // Weak, because the item owns the timer: a shared reference in the callback would let the item
    // keep itself alive.
    LootRef ref = loot;
    platform::timers().performWithDelay(
        *loot, kBodyDelayMs,
        whileVisiting(w, [ref, experience](World& w) { giveBody(w, ref, experience); }));
    return loot;
}

void popLootPickup(World& w, platform::DisplayObject& item) {
    applyLagEffect(w, kPopStopMs, kPopTimeScale);
    // Without this layer the pop still plays, in the layer the item is already in.
    if (platform::Group* above = w.layer(&Layers::main2Group)) {
        above->insert(item.shared_from_this());
    }
    // The item must be held by a shared_ptr, both for the insert above and for this weak
    // reference.
    popRise(w, item, kPopScale,
            [ref = platform::ObjRef(item.weak_from_this())](World&) { removeIfThere(ref); });
}

void popXpPickup(World& w, platform::DisplayObject& orb, int experience) {
    popRise(w, orb, kXpPopScale,
            [ref = platform::ObjRef(orb.weak_from_this()), experience](World& w) {
                // With no hero left, the orb is removed and nothing is shown, checked or saved.
                if (auto hero = w.hero()) {
                    // Set as the number is shown, so that no other number over him takes it.
                    hero->expGain = true;
                    showDamageMap(w, *hero, experience);
                    checkLevelUp(w);
                    // Stored after checkLevelUp(), so the saved value is whatever that call leaves
                    // in hero->exp.
                    w.gameData.set("hero", "exp", hero->exp);
                    saveWorld(w);
                }
                removeIfThere(ref);
            });
}

}  // namespace game
