#include "game/combat/sword_hits.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "game/behaviour/aggro.hpp"
#include "game/behaviour/enemy_projectile.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/floating_text.hpp"
#include "game/combat/hit_effects.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/combat/item_catalog.hpp"
#include "game/combat/loot.hpp"
#include "game/combat/robot_hostile.hpp"
#include "game/combat/sword_moves.hpp"
#include "game/combat/targeting.hpp"
#include "game/core/fixtures.hpp"
#include "game/core/save_record.hpp"
#include "game/props/harvest.hpp"
#include "game/props/hit_points.hpp"
#include "game/props/lootable_item.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// One contact of a sword box, as the rows below read it.
struct SwordContact {
    platform::DisplayObject& box;
    platform::DisplayObject& other;
    int element;  // of the touched body
    Hero& hero;
};

// ---- Harvestable props

// A chest opened is gone for good: the screens place it only while its key is true. A key that
// is none of the record's treasure keys saves nothing.
void saveOpenedChest(World& w, const MapProp& chest) {
    const nlohmann::json& keys = defaultGameDataJson().at("treasure");
    if (chest.treasureNumber.empty() || !keys.contains(chest.treasureNumber)) return;
    w.gameData.set("treasure", chest.treasureNumber, false);
    saveWorld(w);
}

bool isHarvestable(const World&, const SwordContact& c) {
    auto* prop = recordAs<MapProp>(&c.other);
    return prop && prop->flower && !prop->isDead;
}

// The props' harvest breaks it, drops its yield and arms its wait; the blow's feel is the sword's.
void harvest(World& w, const SwordContact& c) {
    auto& prop = *recordAs<MapProp>(&c.other);
    if (!harvestProp(w, prop, HarvestBy::sword)) return;
    if (prop.type == PropType::treasure) saveOpenedChest(w, prop);
    applyLagEffect(w, 30, 0.05, &prop);
    shakeCameraAll(w, 200, 2.5);
}

// ---- Solid scenery

bool isSolidScenery(const World&, const SwordContact& c) {
    if (auto* prop = recordAs<MapProp>(&c.other)) {
        return prop->isPullable || prop->isBombable || prop->isBombableBig || prop->blocker ||
               prop->objectCollider;
    }
    // A lootable item lying on the map (a destroyed ship's ring) is an object collider too.
    auto* item = recordAs<LootPickup>(&c.other);
    return item && item->objectCollider;
}

void jolt(World& w, const SwordContact& c) {
    pushBackHero(w, &c.other, 45);
    applyLagEffect(w, 40, 0.05, &c.other);
    shakeCamera(w, 200, 2);
    w.ctx.sounds.playSound("rock");
}

// ---- Ships and the skull head: targets with hit points and a bar

const char* ringOf(const std::string& color) {
    if (color == "red") return "redRing";
    if (color == "green") return "greenRing";
    if (color == "blue") return "blueRing";
    if (color == "yellow") return "yellowRing";
    return nullptr;
}

void leaveRing(World& w, MapProp& ship) {
    if (const char* ring = ringOf(ship.color)) {
        createLootableItem(w, ring, lootIconPath(ring), ship.x + 2, ship.y);
    }
}
void leaveBoneSoul(World& w, MapProp& skull) {
    dropLoot(w, "boneSoul", lootIconPath("boneSoul"), skull.x + 5, skull.y);
}

// A ship and the skull head differ only in which flag marks them, what they leave and how a
// blow sounds.
struct HitPointTarget {
    bool MapProp::*flag;
    void (*reward)(World&, MapProp&);
    const char* sound;
};
constexpr HitPointTarget kShip{&MapProp::spaceShip, leaveRing, "metal"};
constexpr HitPointTarget kSkullHead{&MapProp::skullHeadActivator, leaveBoneSoul, "bone"};

constexpr double kRewardDelayMs = 800;

// Struck on its solid base, element 2.
bool isHitPointTarget(const SwordContact& c, const HitPointTarget& t) {
    auto* prop = recordAs<MapProp>(&c.other);
    return prop && (*prop).*t.flag && !prop->isDead && c.element == kHurt;
}

void strikeHitPointTarget(World& w, const SwordContact& c, const HitPointTarget& t) {
    auto& prop = *recordAs<MapProp>(&c.other);
    takeDamage2(prop, 1);
    if (prop.hp <= 0 && !prop.isDead) {
        prop.isDead = true;
        prop.setSequence("dead");
        prop.play();
        w.ctx.sounds.playSound("explode");
        if (auto bar = prop.healthBar.lock()) bar->removeSelf();
        if (auto back = prop.healthBarBg.lock()) back->removeSelf();
        std::weak_ptr<MapProp> ref = prop.as<MapProp>();
        auto reward = t.reward;
        platform::timers().performWithDelay(prop, kRewardDelayMs,
                                            whileVisiting(w, [ref, reward](World& w) {
                                                auto p = ref.lock();
                                                if (!p || w.ctx.app.leavingStage) return;
                                                reward(w, *p);
                                                removeProp(w, *p);
                                            }));
    }
    createHeroEffects(w, prop.x, prop.y - 15, "hit3");
    pushBackHero(w, &prop, 45);  // none on the destroying blow: a dead source pushes nothing
    applyLagEffect(w, 30, 0.05, &prop);
    shakeCamera(w, 200, 2.5);
    w.ctx.sounds.playSound(t.sound);
}

bool isShip(const World&, const SwordContact& c) {
    return isHitPointTarget(c, kShip);
}
void strikeShip(World& w, const SwordContact& c) {
    strikeHitPointTarget(w, c, kShip);
}
bool isSkullHead(const World&, const SwordContact& c) {
    return isHitPointTarget(c, kSkullHead);
}
void strikeSkullHead(World& w, const SwordContact& c) {
    strikeHitPointTarget(w, c, kSkullHead);
}

// ---- The angry robot

constexpr double kRobotFlashMs = 200;

bool isAngryRobot(const World&, const SwordContact& c) {
    auto* robot = recordAs<Robot>(&c.other);
    return robot && robot->myName == "robot" && robot->angry && robot->isHittable &&
           c.element == kFeet;
}

// Every blow outside the story fights brings the robot closer to its senses; the one that finds
// no count left calms it.
void strikeRobot(World& w, const SwordContact& c) {
    auto& robot = *recordAs<Robot>(&c.other);
    robot.isHittable = false;
    if (robot.wakeUpCall <= 0) {
        normalRobot(w);
        w.ctx.story.startScenario("scenarioRobotStory");
    } else if (!w.fight.bossFight.active()) {
        robot.wakeUpCall -= 1;
    }
    applyLagEffect(w, 45, 0.05, &robot);
    shakeCameraAll(w, 250, 3);
    createEffect(w, robot.x, robot.y, "explode");
    w.ctx.sounds.playSound("metal");
    showDamageMap(w, robot, 1);
    robot.brightness = 1;
    std::weak_ptr<Robot> ref = robot.as<Robot>();
    platform::timers().performWithDelay(robot, kRobotFlashMs, whileVisiting(w, [ref](World&) {
                                            if (auto r = ref.lock()) {
                                                r->brightness = 0;
                                                r->isHittable = true;
                                            }
                                        }));
}

// ---- Enemies

// The two weights of a sword blow on an enemy. A heavy blow (counter divisible by 3) gives its
// hit-stop and push before the damage, a light one after it.
struct SwordBlow {
    int rollFrom;
    double factor;
    double lagMs;
    double pushHero;
    double shakeMs, shakeMagnitude;
    bool feedbackFirst;
};
constexpr SwordBlow kHeavyBlow{1, 1.1, 55, 85, 250, 3, true};
constexpr SwordBlow kLightBlow{0, 1, 45, 75, 200, 2.5, false};
constexpr double kChargedFactor = 1.2, kChargedLagMs = 100;

const SwordBlow& blowFor(const Hero& hero) {
    return hero.attackCounter % 3 == 0 ? kHeavyBlow : kLightBlow;
}

bool isFoe(const World&, const SwordContact& c) {
    auto* unit = recordAs<EnemyUnit>(&c.other);
    return unit && unit->isEnemy && !unit->isDead && !unit->isFriendly && c.element == kHurt;
}

void strikeFoe(World& w, const SwordContact& c) {
    auto& enemy = *recordAs<EnemyUnit>(&c.other);
    if (enemy.isInvinsible) return;
    const SwordBlow& blow = blowFor(c.hero);
    const double damage = swordDamage(w, c.hero, enemy);
    if (c.hero.flashAttack) {
        if (blow.feedbackFirst) applyLagEffect(w, kChargedLagMs, 0.05, &enemy);
        enemyTakeDamage(w, enemy, damage);
        if (!blow.feedbackFirst) applyLagEffect(w, kChargedLagMs, 0.05, &enemy);
    } else if (blow.feedbackFirst) {
        applyLagEffect(w, blow.lagMs, 0.05, &enemy);
        pushBackHero(w, &enemy, blow.pushHero);
        enemyTakeDamage(w, enemy, damage);
    } else {
        enemyTakeDamage(w, enemy, damage);
        pushBackHero(w, &enemy, blow.pushHero);
        applyLagEffect(w, blow.lagMs, 0.05, &enemy);
    }
    pushBackEnemy(w, &enemy);
    shakeCameraAll(w, blow.shakeMs, blow.shakeMagnitude);

    auto current = w.fight.currentTarget.lock();
    if (!current || current->isDead || current->isRemoved()) setTarget(w, enemy.as<EnemyUnit>());
    setAggro(w, enemy, true);
}

// ---- Friendly animals: the deer, elk, foxes and rats

bool isStrikableAnimal(const World&, const SwordContact& c) {
    auto* unit = recordAs<EnemyUnit>(&c.other);
    return unit && unit->isFriendly && !unit->isDead && c.element == kHurt &&
           unit->kind == UnitKind::animal;
}

void strikeAnimal(World& w, const SwordContact& c) {
    auto& animal = *recordAs<EnemyUnit>(&c.other);
    if (!c.hero.flashAttack) pushBackHero(w, &animal, 65);
    enemyTakeDamage(w, animal, c.hero.power);
    applyLagEffect(w, 40, 0.05, &animal);
    shakeCamera(w, 200, 2);
}

// ---- Enemy shots

// A shot is struck back with the deflect ability by a swing that one of these rules allows.
struct DeflectRule {
    const char* ability;
    bool firstStepOnly;
};
constexpr std::array<DeflectRule, 2> kDeflectRules = {{
    {"deflect", true},      // the first combo step
    {"deflectLv2", false},  // any swing, the charge strike included
}};
constexpr double kDeflectSpeedFactor = 1.8;
constexpr double kDeflectEffectShift = 12;

bool deflectAllowed(const World& w, const Hero& hero) {
    if (!w.gameData.flag("ability", "deflect")) return false;
    return std::any_of(kDeflectRules.begin(), kDeflectRules.end(), [&](const DeflectRule& r) {
        return w.gameData.flag("ability", r.ability) && (!r.firstStepOnly || hero.firstAttack);
    });
}

bool isDeflectable(const World& w, const SwordContact& c) {
    auto* shot = recordAs<EnemyProjectile>(&c.other);
    return shot && shot->smackable && !shot->isDead && deflectAllowed(w, c.hero);
}

void deflect(World& w, const SwordContact& c) {
    if (w.ctx.app.leavingStage) return;
    auto& shot = *recordAs<EnemyProjectile>(&c.other);
    platform::Point aim{shot.x, shot.y};
    if (auto target = w.fight.currentTarget.lock(); target && !target->isRemoved()) {
        aim = {target->x, target->y};
    }
    // Aiming at the box's own point gives no direction: the shot then goes the way the hero
    // faces.
    const platform::Point dir = directionOr(c.hero, aim.x - c.box.x, aim.y - c.box.y);
    const double speed = shot.speedBox * kDeflectSpeedFactor;

    shot.xScale = 1.2;
    shot.yScale = 0.8;
    shot.smacked = true;
    shot.setFillColor(0.9f, 0.3f, 0.1f);
    shakeCamera(w, 200, 2);
    const double towardsX = c.hero.x > shot.x ? kDeflectEffectShift : -kDeflectEffectShift;
    const double towardsY = c.hero.y > shot.y ? kDeflectEffectShift : -kDeflectEffectShift;
    createHeroEffects(w, shot.x + towardsX, shot.y + towardsY, "hit3");
    applyLagEffect(w, 100, 0.05, &shot);
    if (!c.hero.flashAttack) pushBackHero(w, &shot, 50);
    w.ctx.sounds.playSound("slash2");
    if (platform::PhysicsWorld::hasCurrent()) {
        platform::physics().setLinearVelocity(shot, dir.x * speed, dir.y * speed);
    }
}

// ---- The table

// What a sword box may meet, in the order they are tried; the first that matches is the whole
// of the blow. (The kinds are told apart by what the touched object is, so scenery, the robot,
// units and shots never compete for one contact.)
struct SwordTarget {
    const char* name;
    bool (*matches)(const World&, const SwordContact&);
    void (*strike)(World&, const SwordContact&);
};
constexpr std::array<SwordTarget, 8> kSwordTargets = {{
    {"harvestable", isHarvestable, harvest},
    {"solid scenery", isSolidScenery, jolt},
    {"space ship", isShip, strikeShip},
    {"skull head", isSkullHead, strikeSkullHead},
    {"angry robot", isAngryRobot, strikeRobot},
    {"enemy", isFoe, strikeFoe},
    {"animal", isStrikableAnimal, strikeAnimal},
    {"enemy shot", isDeflectable, deflect},
}};

}  // namespace

double swordDamage(const World& w, const Hero& hero, const EnemyUnit& enemy) {
    const SwordBlow& blow = blowFor(hero);
    const int roll = platform::random(blow.rollFrom, std::max(blow.rollFrom, hero.luck));
    const double raw = hero.str + hero.power + w.party.swordPower + roll - (enemy.def + enemy.gear);
    double damage = std::floor(raw * blow.factor);
    if (damage <= 0) damage = 1;
    if (enemy.shielded) damage = 0;
    if (hero.flashAttack) damage = std::floor(damage * kChargedFactor);
    return damage;
}

void onAttackCollision(World& w, const platform::CollisionEvent& event) {
    if (!event.began() || !event.self || !event.other) return;
    auto hero = w.hero();
    if (!hero) return;
    const SwordContact contact{*event.self, *event.other, event.otherElement, *hero};
    for (const SwordTarget& t : kSwordTargets) {
        if (t.matches(w, contact)) {
            t.strike(w, contact);
            return;
        }
    }
}

}  // namespace game
