#include "game/contacts/hero_contacts.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "game/behaviour/aggro.hpp"
#include "game/combat/hero_damage.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/combat/targeting.hpp"
#include "game/hero/hero.hpp"
#include "game/hero/hero_contact_tables.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/screen_music.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/input/button.hpp"

namespace game {
namespace {

constexpr double kTreeSeeThrough = 0.7;
constexpr double kBurnArmourFactor = 1.5;
constexpr double kBurnShakeMs = 200, kBurnShakeMagnitude = 2, kBurnPushSpeed = 200;
constexpr double kBloomDelayMs = 200;

// One contact as the cases below read it: the hero's part, the other object's part and both
// objects.
struct Contact {
    World& w;
    Hero& hero;
    platform::DisplayObject& obj;
    WorldObject& other;
    int heroPart, otherPart;

    bool parts(int h, int o) const { return heroPart == h && otherPart == o; }
    // A row names a unit kind or a prop kind, never both: the side it leaves at none matches
    // nothing, or a scene about a unit would start at every untyped piece of scenery.
    bool is(const ContactKind& kind) const {
        if (const auto* unit = recordAs<EnemyUnit>(&obj)) {
            return kind.unit != UnitType::none && kind.unit == unit->type;
        }
        if (const auto* prop = recordAs<MapProp>(&obj)) {
            return kind.prop != PropType::none && kind.prop == prop->type;
        }
        return false;
    }
};

void showObject(const platform::ObjRef& ref) {
    if (auto obj = ref.lock()) obj->isVisible = true;
}

void enableInventoryButton(World& w) {
    if (auto b = w.hud.inventoryButton.lock()) {
        b->setEnabled(true);
    }
}

// The campfire of the current screen is lit when `whatStage` holds true under its number word.
bool campfireLit(const World& w) {
    return !w.screen.stageWord.empty() && w.gameData.flag("whatStage", w.screen.stageWord);
}

void popTalkButton(World& w) {
    if (auto talk = w.hud.talkButton.lock()) {
        talk->isVisible = true;
        worldBounceButtons(w, *talk);
    }
    w.ctx.sounds.playSound("beep");
}

const TalkOffer* talkOfferFor(const Contact& c) {
    auto row = std::find_if(kTalkOffers.begin(), kTalkOffers.end(), [&c](const TalkOffer& t) {
        return c.is(t.type) && (t.subType.empty() || t.subType == c.other.subType);
    });
    return row == kTalkOffers.end() ? nullptr : &*row;
}

bool offerAllowed(const Contact& c, const TalkOffer& offer) {
    switch (offer.condition) {
        case TalkCondition::None:
            return true;
        case TalkCondition::NoEnemyEngaged:
            return !c.w.fight.enemyEngaged;
        case TalkCondition::HugeBeaten:
            return !c.w.gameData.bossAlive("huge");
        case TalkCondition::LavaTwoOrThree:
            return c.w.screen.lavaNumber == 2 || c.w.screen.lavaNumber == 3;
        case TalkCondition::NotCarried: {
            const auto* prop = recordAs<MapProp>(&c.obj);
            return !(prop && prop->isCarried);
        }
    }
    return false;
}

// ---- Began: what any object of the world may start ------------------------------------------

// Each row is tried on its own; the object's death does not count here.
void contactScenes(const Contact& c) {
    for (const ContactScene& scene : kContactScenes) {
        if (!c.is(scene.type) || !c.parts(scene.heroPart, kFeet)) continue;
        const std::string counter(scene.counter);
        if (c.w.gameData.integer("mapStage", counter) != scene.from) continue;
        if (scene.needsBloodKingBeaten && c.w.gameData.bossAlive("bloodKing")) continue;
        c.w.gameData.set("mapStage", counter, scene.to);
        saveWorld(c.w);
        c.w.ctx.story.startScenario(std::string(scene.scenario));
        // Nobody to talk to: the dialogue's end gives the world back.
        c.w.story.talkingTo = TalkTarget::noOne;
        if (!scene.logLine.empty()) platform::log(scene.logLine);
    }
}

void campfireOffer(const Contact& c) {
    c.w.ctx.sounds.stopMusic();
    c.w.ctx.sounds.playMusic("campFire");
    heroResetButtonsMap(c.w);
    c.w.story.talkingTo = TalkTarget::campfire;
    if (campfireLit(c.w)) {
        callRestOrTeleport(c.w);
    } else {
        popTalkButton(c.w);
    }
    c.w.hud.whichButton = ButtonLayout::talk;
}

void talkOffers(const Contact& c) {
    if (c.other.isDead || !c.parts(kFeet, kFeet)) return;
    if (c.is(PropType::campFire)) {
        campfireOffer(c);
        return;
    }
    const TalkOffer* offer = talkOfferFor(c);
    if (!offer) return;
    // The lava the hero stands at is the one the talk button works on.
    if (c.is(PropType::lava) && (c.other.number == 2 || c.other.number == 3)) {
        c.w.screen.lavaNumber = c.other.number;
    }
    if (!offerAllowed(c, *offer)) return;
    heroResetButtonsMap(c.w);
    popTalkButton(c.w);
    c.w.story.talkingTo = offer->talkingTo;
    c.w.hud.whichButton = offer->whichButton;
}

// ---- Began: props ---------------------------------------------------------------------------

void treeBegan(const Contact& c) {
    if (!c.other.isTree) return;
    if (c.heroPart == kHurt) {
        c.obj.alpha = c.obj.y > c.hero.y ? kTreeSeeThrough : 1;  // in front of him
        platform::log("tree is being touched");
    }
    if (c.parts(kFeet, kFeet)) c.hero.isTouchingaTree = true;
}

// Each flame burns once: it is marked dead as it burns.
void blueFireBurn(const Contact& c) {
    if (!c.is(PropType::blueFireDmg) || c.other.isDead || c.heroPart != kHurt) return;
    if (!c.hero.isHittable) return;
    heroTakeDamage(c.w, c.hero, c.w.party.armorDefense * kBurnArmourFactor);
    shakeCamera(c.w, kBurnShakeMs, kBurnShakeMagnitude);
    pushBackHero(c.w, &c.obj, kBurnPushSpeed);
    c.w.ctx.sounds.playSound("fireBall");
    c.other.isDead = true;
}

void plantWiggle(const Contact& c, MapProp& plant) {
    if (!plant.wiggle || plant.isDead || !c.parts(kHurt, kFeet)) return;
    plant.setSequence("wiggle");
    plant.play();
    std::weak_ptr<MapProp> ref = plant.as<MapProp>();
    platform::timers().performWithDelay(
        plant, kBloomDelayMs, whileVisiting(c.w, [ref](World& w) {
            auto p = ref.lock();
            if (!platform::alive(p) || p->isDead || w.ctx.app.leavingStage) return;
            p->setSequence("bloom");
            p->play();
        }));
}

void propBegan(const Contact& c, MapProp& prop) {
    treeBegan(c);
    blueFireBurn(c);
    plantWiggle(c, prop);
    contactScenes(c);
    talkOffers(c);
}

// ---- Began: units ---------------------------------------------------------------------------

void animalSound(const Contact& c, const EnemyUnit& unit) {
    if (c.other.isDead || !c.parts(kAggro, kFeet)) return;
    if (const char* sound = rowOf(unit).noticeSound) c.w.ctx.sounds.playSound(sound);
}

// An enemy the hero's aggro or targeting circle may act on: alive, aggressive, not going home.
bool eligible(const Contact& c, const EnemyUnit& enemy) {
    if (!enemy.isEnemy || enemy.isDead || c.otherPart != kHurt) return false;
    return enemy.aggressive && enemy.state != EnemyState::return_;
}

void targetIfNone(World& w, EnemyUnit& enemy) {
    auto target = w.fight.currentTarget.lock();
    if (!target || target->isDead || target->isRemoved()) setTarget(w, enemy.as<EnemyUnit>());
}

// Turning the aggro on may have started the attacks already; the starters then leave one loop.
void engage(World& w, EnemyUnit& enemy) {
    enemy.isEngage = true;
    w.fight.enemyEngaged = true;
    startEnemyAttacks(w, enemy);
    startStoryBossFight(w, enemy);
}

void aggro(const Contact& c, EnemyUnit& enemy) {
    if (c.heroPart != kAggro || !eligible(c, enemy)) return;
    enemy.wakeUp();
    targetIfNone(c.w, enemy);
    setAggro(c.w, enemy, true);
    enemy.state = EnemyState::chase;
    if (enemy.isBoss && !c.w.fight.bossFightMusic) startBossFightMusic(c.w, enemy);
    if (!enemy.isAttacking && !enemy.isFrozen && !enemy.isEngage) engage(c.w, enemy);
}

void targeting(const Contact& c, EnemyUnit& enemy) {
    if (c.heroPart == kTarget && eligible(c, enemy)) targetIfNone(c.w, enemy);
}

void unitBegan(const Contact& c, EnemyUnit& unit) {
    animalSound(c, unit);
    contactScenes(c);
    talkOffers(c);
    aggro(c, unit);
    targeting(c, unit);
}

// ---- Ended ----------------------------------------------------------------------------------

void treeEnded(const Contact& c, const MapProp& tree) {
    if (!tree.isTree) return;
    // An enemy standing behind the tree keeps it see-through.
    if (c.heroPart == kHurt && !tree.IsTouchingTree) c.obj.alpha = 1;
    if (c.parts(kFeet, kFeet)) c.hero.isTouchingaTree = false;
}

void actionButtonsBack(World& w) {
    enableInventoryButton(w);
    heroResetButtonsMap(w);
    heroCallButtonsMap(w);
}

void talkOfferEnded(const Contact& c) {
    if (c.other.isDead || !c.parts(kFeet, kFeet)) return;
    if (c.is(PropType::campFire)) {
        playScreenMusic(c.w);
        actionButtonsBack(c.w);
        hideRestOrTeleport(c.w);
        c.w.story.talkingTo = TalkTarget::noOne;
        return;
    }
    const TalkOffer* offer = talkOfferFor(c);
    if (!offer || (offer->retestedOnLeaving && !offerAllowed(c, *offer))) return;
    actionButtonsBack(c.w);
    c.w.story.talkingTo = TalkTarget::noOne;
}

// ---- By category ----------------------------------------------------------------------------

// The hero's body meets props and units; the robot, exits, loot and shots have handlers of
// their own.
void onBegan(const Contact& c) {
    switch (categoryOf(c.obj)) {
        case Category::prop:
            propBegan(c, *recordAs<MapProp>(&c.obj));
            break;
        case Category::unit:
            unitBegan(c, *recordAs<EnemyUnit>(&c.obj));
            break;
        default:
            break;
    }
}

void onEnded(const Contact& c) {
    showObject(c.w.hud.healthBarGroupHero);
    showObject(c.w.hud.inventoryButton);
    switch (categoryOf(c.obj)) {
        case Category::prop:
            treeEnded(c, *recordAs<MapProp>(&c.obj));
            talkOfferEnded(c);
            break;
        case Category::unit:
            talkOfferEnded(c);
            break;
        default:
            break;
    }
}

}  // namespace

void onHeroCollision(World& w, const platform::CollisionEvent& event) {
    if (!event.other) return;
    // An "ended" may arrive after the hero it belongs to has gone.
    auto hero = w.hero();
    if (!hero || event.self != hero.get()) return;
    WorldObject* other = worldObject(event.other);
    if (!other) return;
    const Contact c{w, *hero, *event.other, *other, event.selfElement, event.otherElement};
    if (event.began()) {
        if (!w.ctx.app.leavingStage) onBegan(c);
    } else {
        onEnded(c);
    }
}

platform::CollisionListener heroCollisionListener(World& w) {
    return whileVisiting(w, onHeroCollision);
}

}  // namespace game
