/*
 * Sorts each contact of the hero by which of his parts touched which part of the other object, and
 * lets a fixed row of small cases act on it. Each case does its own filtering, so one contact may
 * trigger several of them or none. Scenes and talk offers are looked up in the contact tables,
 * while trees, flames, plants and enemies have code of their own. The cases share the world state,
 * where `talkingTo` and `whichButton` record the current offer and `currentTarget` the enemy held.
 */
#include "game/world/hero_contacts.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "game/behaviour/aggro.hpp"
#include "game/combat/hero_damage.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/props/map_prop.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/screens/screen_table.hpp"
#include "game/services/handovers.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/story.hpp"
#include "game/world/camera_shake.hpp"
#include "game/world/hero.hpp"
#include "game/world/hero_contact_tables.hpp"
#include "game/world/hud_button.hpp"
#include "game/world/hud_buttons.hpp"
#include "game/world/progress.hpp"
#include "game/world/targeting.hpp"
#include "game/world/world_layers.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/button.hpp"

namespace game {
namespace {

constexpr double kTreeSeeThrough = 0.7;
constexpr double kBurnArmourFactor = 1.5;
constexpr double kBurnShakeMs = 200, kBurnShakeMagnitude = 2, kBurnPushSpeed = 200;
constexpr double kBloomDelayMs = 200;
constexpr double kScreenMusicVolume = 0.5;

// One contact as the cases below read it: the hero's part, the other object's part and both
// objects.
struct Contact {
    // The references hold only for the length of one collision call. Work that is put off must
    // keep a weak reference instead, as the plant's timer does.
    WorldState& w;
    Hero& hero;
    platform::DisplayObject& obj;
    WorldObject& other;
    int heroPart, otherPart;

    bool parts(int h, int o) const { return heroPart == h && otherPart == o; }
    bool is(std::string_view type) const { return other.type == type; }
};

void showObject(const platform::ObjRef& ref) {
    if (auto obj = ref.lock()) obj->isVisible = true;
}

void enableInventoryButton(WorldState& w) {
    if (auto b = std::dynamic_pointer_cast<platform::Button>(w.inventoryButton.lock())) {
        b->setEnabled(true);
    }
}

// The campfire of the current screen is lit when `whatStage` holds true under its number word.
bool campfireLit(const WorldState& w) {
    // The screen is found by its map name, because the flags are stored under the screen's word. A
    // map that matches no screen counts as unlit.
    for (int n = kFirstScreen; n <= kLastScreen; ++n) {
        auto screen = screenInfo(n);
        if (screen && screen->mapName == w.mapName) {
            return w.gameData.flag("whatStage", std::string(screen->word));
        }
    }
    return false;
}

void popTalkButton(WorldState& w) {
    if (auto talk = w.talkButton.lock()) {
        talk->isVisible = true;
        bounceButtons(*talk);
    }
    audioManager().playSound("beep");
}

// The first matching row wins, and a row with an empty `subType` takes every subtype. A "blocker"
// therefore gets an offer only when its subtype is "boneBlocker". The pointer leads into the
// constant table, so it stays valid.
const TalkOffer* talkOfferFor(const WorldObject& o) {
    auto row = std::find_if(kTalkOffers.begin(), kTalkOffers.end(), [&o](const TalkOffer& t) {
        return t.type == o.type && (t.subType.empty() || t.subType == o.subType);
    });
    return row == kTalkOffers.end() ? nullptr : &*row;
}

bool offerAllowed(const Contact& c, const TalkOffer& offer) {
    switch (offer.condition) {
        case TalkCondition::None:
            return true;
        case TalkCondition::NoEnemyEngaged:
            return !c.w.enemyEngaged;
        case TalkCondition::HugeBeaten:
            return !c.w.gameData.bossAlive("huge");
        case TalkCondition::LavaTwoOrThree:
            return c.w.lavaNumber == 2 || c.w.lavaNumber == 3;
        case TalkCondition::NotCarried: {
            const auto* prop = dynamic_cast<const MapProp*>(&c.other);
            // An object that is not a `MapProp` counts as not carried, and so is offered.
            return !(prop && prop->isCarried);
        }
    }
    return false;
}

// ---- Began ----------------------------------------------------------------------------------

void treeBegan(const Contact& c) {
    if (!c.other.isTree) return;
    if (c.heroPart == Hero::kHurtBox) {
        // A larger y lies nearer the viewer: with the hero at 280, a tree at 300 fades to 0.7 and
        // one at 260 is drawn solid.
        c.obj.alpha = c.obj.y > c.hero.y ? kTreeSeeThrough : 1;  // in front of him
    }
    if (c.parts(Hero::kFeet, 1)) c.hero.isTouchingaTree = true;
}

// Each flame burns once: it is marked dead as it burns.
void blueFireBurn(const Contact& c) {
    if (!c.is("blueFireDmg") || c.other.isDead || c.heroPart != Hero::kHurtBox) return;
    // Tested before the flame is marked dead, so a flame met while he cannot be hit is not used up
    // and may burn him at a later contact.
    if (!c.hero.isHittable) return;
    // The amount handed over grows with `armorDefense`: 10 gives 15.
    heroTakeDamage(c.hero, c.w.armorDefense * kBurnArmourFactor);
    if (auto camera = worldCamera()) shakeCamera(*camera, kBurnShakeMs, kBurnShakeMagnitude);
    pushBackHero(&c.obj, kBurnPushSpeed);
    audioManager().playSound("fireBall");
    c.other.isDead = true;
}

void plantWiggle(const Contact& c) {
    auto* plant = dynamic_cast<MapProp*>(&c.obj);
    if (!plant || !plant->wiggle || plant->isDead || !c.parts(Hero::kHurtBox, 1)) return;
    plant->setSequence("wiggle");
    plant->play();
    // The timer holds the plant weakly and looks again when it fires, as the plant may have been
    // removed or killed, or the stage may be closing, within those 200 ms.
    std::weak_ptr<MapProp> ref = plant->as<MapProp>();
    platform::timers().performWithDelay(*plant, kBloomDelayMs, [ref] {
        auto p = ref.lock();
        if (!platform::alive(p) || p->isDead || appState().leavingStage) return;
        p->setSequence("bloom");
        p->play();
    });
}

void animalSound(const Contact& c) {
    if (c.other.isDead || !c.parts(Hero::kAggroSensor, 1)) return;
    for (const AnimalSound& a : kAnimalSounds) {
        if (c.is(a.type)) audioManager().playSound(std::string(a.sound));
    }
}

// Each row is tried on its own; the object's death does not count here.
void contactScenes(const Contact& c) {
    for (const ContactScene& scene : kContactScenes) {
        if (!c.is(scene.type) || !c.parts(scene.heroPart, 1)) continue;
        const std::string counter(scene.counter);
        if (c.w.gameData.integer("mapStage", counter) != scene.from) continue;
        if (scene.needsBloodKingBeaten && c.w.gameData.bossAlive("bloodKing")) continue;
        // The counter moves and is saved before the scene starts, so touching the object again
        // cannot replay it: once `hugeStory` has gone from 1 to 2, the row asking for 1 no longer
        // matches.
        c.w.gameData.set("mapStage", counter, scene.to);
        saveWorld();
        story::startScenario(std::string(scene.scenario));
        // Nobody to talk to: the dialogue's end gives the world back.
        c.w.talkingTo = "noOne";
    }
}

void campfireOffer(const Contact& c) {
    audioManager().stopMusic();
    audioManager().playMusic("campFire");
    heroResetButtonsMap();
    // Spelled with a small f here, unlike the object type "campFire"; code that compares
    // `talkingTo` must use this form.
    c.w.talkingTo = "campfire";
    // A lit fire offers rest or teleport at once, an unlit one only the talk button.
    if (campfireLit(c.w)) {
        callRestOrTeleport();
    } else {
        popTalkButton(c.w);
    }
    c.w.whichButton = "talk";
}

void talkOffers(const Contact& c) {
    if (c.other.isDead || !c.parts(Hero::kFeet, 1)) return;
    if (c.is("campFire")) {
        campfireOffer(c);
        return;
    }
    const TalkOffer* offer = talkOfferFor(c.other);
    if (!offer) return;
    // The lava the hero stands at is the one the talk button works on.
    if (c.is("lava") && (c.other.number == 2 || c.other.number == 3)) {
        // Stored before the condition is tested, because `offerAllowed` reads the number from the
        // world and not from the lava touched.
        c.w.lavaNumber = c.other.number;
    }
    if (!offerAllowed(c, *offer)) return;
    // The action buttons are reset only once the offer is certain, so a refused offer leaves them
    // as they were.
    heroResetButtonsMap();
    popTalkButton(c.w);
    c.w.talkingTo = std::string(offer->talkingTo);
    c.w.whichButton = std::string(offer->whichButton);
}

// An enemy the hero's aggro or targeting circle may act on: alive, aggressive, not going home.
EnemyUnit* eligibleEnemy(const Contact& c) {
    auto* enemy = dynamic_cast<EnemyUnit*>(&c.obj);
    // Only part 2 of an enemy counts for aggro and targeting; contacts with its other parts end
    // here.
    if (!enemy || !enemy->isEnemy || enemy->isDead || c.otherPart != 2) return nullptr;
    if (!enemy->aggressive || enemy->state == "return") return nullptr;
    return enemy;
}

void targetIfNone(WorldState& w, EnemyUnit& enemy) {
    auto target = w.currentTarget.lock();
    // A living target still on the display is kept, so a second enemy entering the circle does not
    // steal the hero's aim.
    if (!target || target->isDead || target->isRemoved()) setTarget(enemy.as<EnemyUnit>());
}

// Turning the aggro on may have started the attacks already; the starters then leave one loop.
void engage(WorldState& w, EnemyUnit& enemy) {
    // Set before the attacks start; `aggro` tests this flag, so a further contact does not engage
    // the same enemy twice.
    enemy.isEngage = true;
    w.enemyEngaged = true;
    startEnemyAttacks(enemy);
    startStoryBossFight(enemy);
}

void aggro(const Contact& c) {
    if (c.heroPart != Hero::kAggroSensor) return;
    EnemyUnit* enemy = eligibleEnemy(c);
    if (!enemy) return;
    if (enemy->subType == "sleep") enemy->subType = "awake";
    targetIfNone(c.w, *enemy);
    setAggro(*enemy, true);
    enemy->state = "chase";
    if (enemy->isBoss && !c.w.bossFightMusic) startBossFightMusic(*enemy);
    // A frozen or attacking enemy has still been targeted and sent chasing above; only the
    // engagement is left out.
    if (!enemy->isAttacking && !enemy->isFrozen && !enemy->isEngage) engage(c.w, *enemy);
}

void targeting(const Contact& c) {
    // This circle only picks a target. It neither wakes the enemy nor makes it chase.
    if (c.heroPart != Hero::kTargetSensor) return;
    if (EnemyUnit* enemy = eligibleEnemy(c)) targetIfNone(c.w, *enemy);
}

void onBegan(const Contact& c) {
    treeBegan(c);
    blueFireBurn(c);
    plantWiggle(c);
    animalSound(c);
    contactScenes(c);
    talkOffers(c);
    aggro(c);
    targeting(c);
}

// ---- Ended ----------------------------------------------------------------------------------

void treeEnded(const Contact& c) {
    if (!c.other.isTree) return;
    if (c.heroPart == Hero::kHurtBox) {
        // An enemy standing behind the tree keeps it see-through.
        const auto* tree = dynamic_cast<const MapProp*>(&c.other);
        // The flag belongs to the tree, not to the hero's `isTouchingaTree`; while it is set, the
        // hero's leaving does not make the tree solid again.
        if (!(tree && tree->IsTouchingTree)) c.obj.alpha = 1;
    }
    if (c.parts(Hero::kFeet, 1)) c.hero.isTouchingaTree = false;
}

void screenMusicBack(const WorldState& w) {
    // "earth" is played as it stands, while a name not in the table falls back to "lurking".
    auto known = std::find(kScreenMusics.begin(), kScreenMusics.end(), w.whatMusic);
    std::string music(known == kScreenMusics.end() ? kScreenMusics.front() : *known);
    audioManager().stopMusic();
    audioManager().playMusic(music, {.volume = kScreenMusicVolume});
}

void actionButtonsBack(WorldState& w) {
    enableInventoryButton(w);
    heroResetButtonsMap();
    heroCallButtonsMap();
}

void talkOfferEnded(const Contact& c) {
    if (c.other.isDead || !c.parts(Hero::kFeet, 1)) return;
    if (c.is("campFire")) {
        screenMusicBack(c.w);
        actionButtonsBack(c.w);
        hideRestOrTeleport();
        c.w.talkingTo = "noOne";
        return;
    }
    const TalkOffer* offer = talkOfferFor(c.other);
    // A blue fire picked up meanwhile fails the second test, so its contact ending leaves the
    // buttons and `talkingTo` alone. An activator's offer ends even if an enemy has become engaged
    // since.
    if (!offer || (offer->retestedOnLeaving && !offerAllowed(c, *offer))) return;
    actionButtonsBack(c.w);
    c.w.talkingTo = "noOne";
}

void onEnded(const Contact& c) {
    // Done for every contact that ends with a world object, whatever its type or the parts
    // involved.
    showObject(c.w.healthBarGroupHero);
    showObject(c.w.inventoryButton);
    treeEnded(c);
    talkOfferEnded(c);
}

}  // namespace

void onHeroCollision(const platform::CollisionEvent& event) {
    WorldState* w = world();
    if (!w || !event.other) return;
    // An "ended" may arrive after the visit it belongs to has gone.
    auto hero = worldHero();
    // Events reported for some other object, or for an earlier hero, are dropped before any state
    // is touched.
    if (!hero || event.self != hero.get()) return;
    WorldObject* other = worldObject(event.other);
    if (!other) return;
    const Contact c{*w, *hero, *event.other, *other, event.selfElement, event.otherElement};
    if (event.began()) {
        // While the stage is being left nothing new may start, but contacts that end are still
        // handled, so see-through trees and open offers are undone.
        if (!appState().leavingStage) onBegan(c);
    } else {
        onEnded(c);
    }
}

}  // namespace game
