/*
 * Takes the hero's bombs from the button, or from being stuck to an enemy, through the fuse and
 * the blast to what the blast touches. Both bombs share one path: makeBomb builds the sprite,
 * lightFuse waits, blast lays an invisible area, and that area later gets a sensor body whose
 * contacts go to onBlastContact. What differs between them lies in the two BombKind rows and in
 * kBlastRules. Timers link the steps, so their callbacks hold weak references to sprites, rocks
 * and enemies and look the hero up anew. The hero's `bombBigger` is shared by several steps and is
 * cleared by a contact or when a planted bomb's sprite goes.
 */
#include "game/combat/bombs.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "game/combat/enemy_damage.hpp"
#include "game/combat/hit_effects.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/core/fixtures.hpp"
#include "game/hero/hero_animation.hpp"
#include "game/props/area_locks.hpp"
#include "game/props/harvest.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using platform::ButtonPhase;
using platform::DisplayObject;

// The pose runs 100 ms past kPlaceMs, so the bomb appears while the hero is still in it; both
// delays count from the same plantBomb call.
constexpr double kPlantPoseMs = 400;
constexpr double kPlaceMs = 300;      // the planted bomb appears
constexpr double kFuseMs = 1000;      // from appearing (or sticking) to the blast
constexpr double kBlastArmsMs = 200;  // after the blast its area starts to act,
constexpr double kBlastEndsMs = 400;  // stops acting and goes,
constexpr double kBombGoneMs = 800;   // and the bomb's sprite goes
constexpr double kBlastRise = 25;     // the area's centre above the bomb
// Scales the planted sprite only; the size of a charged blast comes from chargedWidth and
// chargedHeight.
constexpr double kChargedScale = 1.6;
constexpr double kRockGoneMs = 600;
constexpr double kLagMs = 100, kLagScale = 0.05;
constexpr double kPushSpeed = 200, kPushMs = 400;
// Offsets from the enemy's position: 10 down, and 3 to the left or 6 to the right depending on the
// hero's side.
constexpr double kStickyBelow = 10, kStickyLeft = 3, kStickyRight = 6;

// The two bombs as rows: how hard they hit, how big they blast and what they may touch.
enum class BombId { planted, sticky };

struct Shake {
    bool all;  // in every direction, else up and down
    double ms, magnitude;
};

// Timer and collision callbacks keep a pointer to the row, so a row must outlive them. kPlanted
// and kSticky do, being constants at namespace scope.
struct BombKind {
    BombId id;
    double damageFactor;
    bool chargeable;  // a full charge with `bombLv2` makes it big
    bool needsHero;   // a dead hero's bomb never blasts
    double width, height, chargedWidth, chargedHeight;
    Shake shake, chargedShake;
    bool harvests;  // breaks harvestables
    bool hitsDead;  // a dead enemy is still hurt by it
};

constexpr BombKind kPlanted = {.id = BombId::planted,
                               .damageFactor = 1.7,
                               .chargeable = true,
                               .needsHero = true,
                               .width = 120,
                               .height = 60,
                               .chargedWidth = 200,
                               .chargedHeight = 100,
                               .shake = {true, 350, 3.5},
                               .chargedShake = {true, 400, 4},
                               .harvests = true,
                               .hitsDead = false};

// As this row is not chargeable, charged() is false for it and the plain size and shake are used;
// the charged values just repeat them.
constexpr BombKind kSticky = {.id = BombId::sticky,
                              .damageFactor = 1.5,
                              .chargeable = false,
                              .needsHero = false,
                              .width = 120,
                              .height = 60,
                              .chargedWidth = 120,
                              .chargedHeight = 60,
                              .shake = {false, 350, 4},
                              .chargedShake = {false, 350, 4},
                              .harvests = false,
                              .hitsDead = true};

// What a blast meets, and what each bomb does to it: every rule stops time for 100 ms.
enum class BlastTarget { animal, enemy, rocketActivator, smallRock, bigRock };
// wholeHealth deals the health the enemy has left, wholeMaxHealth its full maximum, and formula
// the result of blastDamage.
enum class Hurt { none, wholeHealth, formula, wholeMaxHealth };

// The rows of kBlastRules fill these fields by position, so changing the order of the flags would
// still compile but give the rows another meaning. A pair of bomb and target without a row is
// ignored by the blast.
struct BlastRule {
    BombId bomb;
    BlastTarget target;
    Hurt hurt = Hurt::none;
    bool opensGate = false;   // a rocket activator's passage opens (before it is destroyed)
    bool pushes = false;      // pushBlast after the hurt
    bool usesCharge = false;  // the full charge is spent on it
    bool breaksRock = false;
};

// A rocket activator is set off by a sticky blast only: a planted one leaves it standing, since
// destroying it would leave its gate shut for the visit.
constexpr std::array<BlastRule, 7> kBlastRules = {{
    {BombId::planted, BlastTarget::animal, Hurt::wholeHealth},
    {BombId::planted, BlastTarget::enemy, Hurt::formula, false, true, true},
    {BombId::planted, BlastTarget::smallRock, Hurt::none, false, false, true, true},
    {BombId::planted, BlastTarget::bigRock, Hurt::none, false, false, true, true},
    {BombId::sticky, BlastTarget::rocketActivator, Hurt::wholeMaxHealth, true},
    {BombId::sticky, BlastTarget::animal, Hurt::formula, false, true},
    {BombId::sticky, BlastTarget::enemy, Hurt::formula, false, true},
}};

// Passages of the record that a broken rock or a set-off rocket activator opens.
struct RockKey {
    // Big and small rocks are numbered apart, so both fields must match: small rock 1 opens
    // leftCenterDown, big rock 1 opens leftUpLeft.
    bool big;
    int number;
    const char* key;
};
constexpr std::array<RockKey, 9> kRockKeys = {{
    {false, 1, "leftCenterDown"},
    {false, 4, "ugDownRight"},
    {false, 5, "rightCenterDown"},
    {false, 7, "ugRightUp"},
    {false, 8, "ugRightDown"},
    {true, 1, "leftUpLeft"},
    {true, 5, "rightCenterRight"},
    {true, 7, "ugRightLeft"},
    // The big rocks in the way to the Scavenger also hold the green Medium's block gate shut,
    // a screen away: breaking one opens it on that screen's next build.
    {true, 6, "centerUpAboveUpRight"},
}};

struct GateKey {
    int number;
    const char* key;
};
// Activators 2 and 3 clear the same key, so either of them opens that passage.
constexpr std::array<GateKey, 3> kRocketKeys = {{
    {1, "farRightCenterRight"},
    {2, "leftLeftUpDown"},
    {3, "leftLeftUpDown"},
}};

bool heroAlive(World& w) {
    auto hero = w.hero();
    return hero && !hero->isDead;
}

// Answers for this moment, not for the time of planting. It is asked when the sprite is placed
// (its size), at the blast (area and shake) and at the contacts (damage, big rocks), so the answer
// can change during one bomb's life.
bool charged(World& w, const BombKind& bomb) {
    auto hero = w.hero();
    return bomb.chargeable && hero && hero->bombBigger && w.gameData.flag("ability", "bombLv2");
}

// Example for the planted bomb: str 10, power 5 and a roll of 1 give 16 x 1.7 = 27.2; less def 3
// and gear 0 that is 24.2, floored to 24. A charge makes it 24 x 1.2 = 28.8, floored to 28.
// Without a hero the damage is 0.
double blastDamage(World& w, const BombKind& bomb, const EnemyUnit& e) {
    auto hero = w.hero();
    if (!hero) return 0;
    // The upper bound is held at 1 or more, so a luck of 0 still gives a valid range and a roll of
    // 1.
    const int roll = platform::random(1, std::max(1, hero->luck));
    double d = std::floor((hero->str + hero->power + roll) * bomb.damageFactor - (e.def + e.gear));
    if (charged(w, bomb)) d = std::floor(d * 1.2);
    // Defence can't bring a blast below 1, but a shield then turns the result into 0.
    if (d <= 0) d = 1;
    return e.shielded ? 0 : d;
}

void breakRock(World& w, MapProp& rock, bool big) {
    // Marked dead at once, so blastTargetOf passes over the rock during the 600 ms in which it is
    // still shown exploding.
    rock.isDead = true;
    rock.setSequence("explode");
    rock.play();
    for (const RockKey& k : kRockKeys) {
        if (k.big != big || k.number != rock.number) continue;
        w.gameData.set("blockers", k.key, false);
        // A small rock saves only when it has a key in the table; without one it breaks and
        // nothing is recorded here.
        if (!big) saveWorld(w);
    }
    if (big) saveWorld(w);  // a big rock saves even without a key of its own
    // The timer holds the rock weakly, so a rock removed in the meantime is neither kept alive nor
    // removed twice.
    std::weak_ptr<MapProp> ref = rock.as<MapProp>();
    platform::timers().performWithDelay(rock, kRockGoneMs, whileVisiting(w, [ref](World& w) {
                                            if (auto r = ref.lock(); platform::alive(r)) {
                                                removeProp(w, *r);
                                            }
                                        }));
}

// Goes by the activator's number alone; a number that is not in kRocketKeys unlocks and saves
// nothing.
void openRocketGate(World& w, const EnemyUnit& activator) {
    for (const GateKey& k : kRocketKeys) {
        if (k.number != activator.number) continue;
        w.gameData.set("blockers", k.key, false);
        unlockSmallArea(w);
        saveWorld(w);
    }
}

std::optional<BlastTarget> blastTargetOf(World& w, const BombKind& bomb, DisplayObject& obj,
                                         int element) {
    // An enemy counts only through its kFeet element, so contacts with other elements of its body
    // add no further hits.
    if (auto* e = recordAs<EnemyUnit>(&obj)) {
        if (!e->isEnemy || element != kFeet || e->isInvinsible) return std::nullopt;
        if (e->isDead && !bomb.hitsDead) return std::nullopt;
        // Asked before the kind, so a rocket activator can't fall under the animal or enemy rules.
        if (rowOf(*e).conduct.activator == Conduct::Activator::rocket) {
            return BlastTarget::rocketActivator;
        }
        if (e->kind == UnitKind::animal) return BlastTarget::animal;
        return BlastTarget::enemy;
    }
    if (auto* p = recordAs<MapProp>(&obj)) {
        if (p->isDead || element != 1) return std::nullopt;
        if (p->isBombable) return BlastTarget::smallRock;
        // Needs the charge at the moment of contact. An enemy or small rock met earlier in the
        // same blast has spent it, and the big rock then stands.
        if (p->isBombableBig && charged(w, bomb)) return BlastTarget::bigRock;
    }
    return std::nullopt;
}

const BlastRule* ruleFor(BombId bomb, BlastTarget target) {
    for (const BlastRule& r : kBlastRules) {
        if (r.bomb == bomb && r.target == target) return &r;
    }
    return nullptr;
}

void onBlastContact(World& w, const BombKind& bomb, const platform::CollisionEvent& e) {
    // Only the start of a contact counts, so an enemy leaving the area is not hurt by the end of
    // it.
    if (!e.began() || !e.other || !e.self || w.ctx.app.leavingStage) return;
    DisplayObject& other = *e.other;
    auto* prop = recordAs<MapProp>(&other);
    // A standing harvestable breaks and drops by its kind (chests stand), with a hit-stop.
    if (bomb.harvests && prop && harvestProp(w, *prop, HarvestBy::bomb)) {
        applyLagEffect(w, kLagMs, kLagScale, prop);
    }
    const auto target = blastTargetOf(w, bomb, other, e.otherElement);
    const BlastRule* rule = target ? ruleFor(bomb.id, *target) : nullptr;
    if (!rule) return;
    auto* unit = recordAs<EnemyUnit>(&other);
    if (rule->opensGate && unit) openRocketGate(w, *unit);
    if (unit) {
        switch (rule->hurt) {
            case Hurt::none:
                break;
            case Hurt::wholeHealth:
                enemyTakeDamage(w, *unit, unit->health);
                break;
            case Hurt::formula: {
                const double d = blastDamage(w, bomb, *unit);
                // The damage handler's 130 ms guard never drops a blast.
                unit->isHittable = true;
                enemyTakeDamage(w, *unit, d);
                break;
            }
            case Hurt::wholeMaxHealth:
                enemyTakeDamage(w, *unit, unit->maxHealth);
                break;
        }
    }
    applyLagEffect(w, kLagMs, kLagScale, &other);
    // The push is reckoned from the blast area (`e.self`), not from the hero.
    if (rule->pushes && unit) pushBlast(w, *e.self, *unit);
    // Cleared after blastDamage has read it: the first enemy takes the 1.2 factor, the next ones
    // in the same blast the plain damage.
    if (rule->usesCharge) {
        if (auto hero = w.hero()) hero->bombBigger = false;
    }
    // `target` was settled before the charge was cleared, so a big rock still counts as big here;
    // asking charged() again would say no.
    if (rule->breaksRock && prop) breakRock(w, *prop, *target == BlastTarget::bigRock);
}

std::shared_ptr<BombSprite> makeBomb(platform::Group& layer) {
    auto sheet = platform::newImageSheet("Characters/EnemyEffects/heroBomb.png",
                                         {.frameWidth = 139, .frameHeight = 53, .numFrames = 13});
    auto bomb = platform::newSprite<BombSprite>(
        layer, sheet,
        {{.name = "tick", .start = 1, .count = 2, .time = 200, .loopCount = 0},
         {.name = "explode", .start = 3, .count = 11, .time = 800, .loopCount = 1}});
    bomb->debugName = "heroBomb";
    // Puts the sprite's y near the bottom of its frame, 0.9 x 53 = 47.7 pixels down, so a bomb is
    // placed by its foot and a scaled one grows mostly upwards.
    bomb->anchorY = 0.9;
    bomb->setSequence("tick");
    bomb->play();
    return bomb;
}

// The bomb blasts: its area appears above it now, acts from 200 ms to 400 ms, and the sprite goes
// at 800 ms.
void blast(World& w, const BombKind& bomb, BombSprite& sprite) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return;
    // Settled once for the whole blast, so the area keeps its size even if the charge is spent
    // before it starts to act.
    const bool big = charged(w, bomb);
    sprite.exploded = true;
    sprite.setSequence("explode");
    sprite.play();
    w.ctx.sounds.playSound("explode");
    const Shake& shake = big ? bomb.chargedShake : bomb.shake;
    if (shake.all) {
        shakeCameraAll(w, shake.ms, shake.magnitude);
    } else {
        shakeCamera(w, shake.ms, shake.magnitude);
    }
    const double width = big ? bomb.chargedWidth : bomb.width;
    const double height = big ? bomb.chargedHeight : bomb.height;
    // With the bomb at y 100 the centre is at 75: a plain area spans 45 to 105, a charged one 25
    // to 125. It does not move with the sprite afterwards.
    auto area = platform::newRect(*layer, sprite.x, sprite.y - kBlastRise, width, height);
    area->debugName = "bombBlast";
    area->isVisible = false;
    area->isHitTestable = true;

    std::weak_ptr<platform::Rect> areaRef = area;
    // The area has no body until this runs, so what passes through it in the first 200 ms is not
    // hit. The hero is checked again because he may have died since the fuse ran out.
    auto arm = [kind = &bomb, areaRef, width, height](World& w) {
        auto a = areaRef.lock();
        if (!platform::alive(a) || w.ctx.app.leavingStage) return;
        if (kind->needsHero && !heroAlive(w)) return;
        if (!platform::PhysicsWorld::hasCurrent()) return;
        platform::FixtureDef shape = platform::FixtureDef::box(width, height);
        // A sensor reports its contacts without shoving what it overlaps; the push comes from
        // pushBlast alone.
        shape.isSensor = true;
        platform::physics().addBody(*a, platform::BodyType::Dynamic, {shape});
        platform::physics().addCollisionListener(
            *a, whileVisiting(w, [kind](World& w, const platform::CollisionEvent& e) {
                onBlastContact(w, *kind, e);
            }));
    };
    platform::timers().performWithDelay(*area, kBlastArmsMs, whileVisiting(w, arm));
    // Removing the area ends the hits, 200 ms after its body was added. It uses nothing of the
    // world, so it runs without whileVisiting.
    platform::timers().performWithDelay(*area, kBlastEndsMs, [areaRef] {
        if (auto a = areaRef.lock()) a->removeSelf();
    });
    std::weak_ptr<BombSprite> spriteRef = sprite.as<BombSprite>();
    platform::timers().performWithDelay(sprite, kBombGoneMs,
                                        whileVisiting(w, [kind = &bomb, spriteRef](World& w) {
                                            // A planted bomb's charge ends here even if the blast
                                            // met nothing; a sticky bomb leaves the hero's charge
                                            // alone.
                                            if (kind->chargeable) {
                                                if (auto hero = w.hero()) hero->bombBigger = false;
                                            }
                                            if (auto s = spriteRef.lock()) s->removeSelf();
                                        }));
}

void lightFuse(World& w, const BombKind& bomb, BombSprite& sprite) {
    std::weak_ptr<BombSprite> ref = sprite.as<BombSprite>();
    platform::timers().performWithDelay(sprite, kFuseMs,
                                        whileVisiting(w, [kind = &bomb, ref](World& w) {
                                            auto s = ref.lock();
                                            if (!platform::alive(s) || w.ctx.app.leavingStage) {
                                                return;
                                            }
                                            if (kind->needsHero && !heroAlive(w)) return;
                                            // The follower goes before the blast, so the sprite
                                            // stays with the area, which is placed from its
                                            // position just once.
                                            if (s->follow) {
                                                platform::frameListeners().remove(s->follow);
                                                s->follow = {};
                                            }
                                            blast(w, *kind, *s);
                                        }));
}

// `x` and `y` are the hero's place when the planting began, so walking on during the 300 ms does
// not shift the bomb. From (100, 100) it lands at (103, 120), or at (105, 129) when charged.
void placePlantedBomb(World& w, double x, double y) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return;
    auto bomb = makeBomb(*layer);
    if (charged(w, kPlanted)) {
        bomb->xScale = bomb->yScale = kChargedScale;
        bomb->x = x + 5;
        bomb->y = y + 29;
    } else {
        bomb->x = x + 3;
        bomb->y = y + 20;
    }
    lightFuse(w, kPlanted, *bomb);
}

// The sticky bomb's place beside its enemy: on the side away from the hero.
void keepToEnemy(World& w, BombSprite& bomb, const EnemyUnit* enemy, platform::Point left) {
    // `left` is fixed when the bomb is attached, not updated as the enemy moves; a bomb whose
    // enemy is dead or gone is set to that point.
    if (!enemy || enemy->isRemoved() || enemy->isDead) {
        bomb.x = left.x;
        bomb.y = left.y;
        return;
    }
    auto hero = w.hero();
    // With the enemy at x 300, a hero at 350 puts the bomb at 297 and a hero at 250 puts it at
    // 306. A missing hero counts as standing on the right.
    const bool heroRight = !hero || enemy->x <= hero->x;
    bomb.x = enemy->x + (heroRight ? -kStickyLeft : kStickyRight);
    bomb.y = enemy->y + kStickyBelow;
}

}  // namespace

void onBombButton(World& w, const platform::ButtonEvent& event) {
    auto hero = w.hero();
    if (!hero) return;
    if (event.phase == ButtonPhase::Began) {
        hero->isBombCharging = true;
        return;
    }
    // Other phases pass without effect, so the charging goes on while the button is held.
    if (event.phase != ButtonPhase::Ended && event.phase != ButtonPhase::Cancelled) return;
    const bool released = event.phase == ButtonPhase::Ended;
    hero->isBombCharging = false;
    hero->bombChargeLevel = 0;
    if (!released) return;
    // With an attackStaminaCost of 5 a bomb costs 15, and a stamina of exactly 15 is enough.
    const double cost = kBombStaminaSwings * hero->attackStaminaCost;
    if (hero->isAttacking() || hero->stamina < cost) return;
    hero->stamina = std::max(0.0, hero->stamina - cost);
    auto view = w.layers.sceneGroup.lock();
    if (!hero->canBomb || w.fight.enemyDying || !platform::alive(view)) return;
    hero->canBomb = false;
    platform::timers().performWithDelay(*view, kBombCooldownMs, whileVisiting(w, [](World& w) {
        if (auto h = w.hero()) h->canBomb = true;
    }));
    plantBomb(w, hero->x, hero->y);
}

void plantBomb(World& w, double x, double y) {
    auto hero = w.hero();
    auto view = w.layers.sceneGroup.lock();
    if (!hero || !platform::alive(view)) return;
    hero->setSequence(getSequence("plant", hero->direction));
    hero->play();
    hero->action = HeroAction::planting;
    platform::timers().performWithDelay(*view, kPlantPoseMs, whileVisiting(w, [](World& w) {
        auto h = w.hero();
        if (!h) return;
        playHeroIdle(w);
        // Another action begun during the pose is kept; only planting itself is turned back to
        // idle.
        if (h->isPlanting()) h->action = HeroAction::idle;
    }));
    platform::timers().performWithDelay(
        *view, kPlaceMs, whileVisiting(w, [x, y](World& w) { placePlantedBomb(w, x, y); }));
}

void attachBombToEnemy(World& w, EnemyUnit& enemy) {
    platform::Group* layer = w.layer(&Layers::main2Group);
    if (!layer) return;
    auto bomb = makeBomb(*layer);
    const platform::Point left{enemy.x, enemy.y + kStickyBelow};
    bomb->x = left.x;
    bomb->y = left.y;
    bomb->toFront();
    std::weak_ptr<BombSprite> bombRef = bomb;
    std::weak_ptr<EnemyUnit> enemyRef = enemy.as<EnemyUnit>();
    // The handle is kept in the sprite so that lightFuse's callback can remove the listener when
    // the fuse runs out.
    bomb->follow =
        platform::frameListeners().add(*bomb, whileVisiting(w, [bombRef, enemyRef, left](World& w) {
            auto b = bombRef.lock();
            if (!platform::alive(b) || b->exploded) return;
            // The temporary shared pointer lives until the call returns, so the raw pointer stays
            // valid inside it; it is null once the enemy is destroyed.
            keepToEnemy(w, *b, enemyRef.lock().get(), left);
        }));
    lightFuse(w, kSticky, *bomb);
}

void pushBlast(World& w, const DisplayObject& source, EnemyUnit& enemy) {
    if (enemy.isRemoved() || enemy.isFrozen || enemy.isBoss) return;
    if (!platform::PhysicsWorld::hasCurrent()) return;
    const double dx = enemy.x - source.x, dy = enemy.y - source.y;
    // The small addition avoids a division by zero when both centres coincide; the enemy then gets
    // no speed.
    const double length = std::hypot(dx, dy) + 0.0001;
    // A missing, zero or negative density counts as 1.
    const double density = enemy.density && *enemy.density > 0 ? *enemy.density : 1;
    const double speed = kPushSpeed / density;
    // Example: density 2 gives a speed of 100; an enemy 30 right of and 40 below the source is 50
    // away and gets about (60, 80).
    platform::physics().setLinearVelocity(enemy, dx / length * speed, dy / length * speed);
    std::weak_ptr<EnemyUnit> ref = enemy.as<EnemyUnit>();
    platform::timers().performWithDelay(enemy, kPushMs, whileVisiting(w, [ref](World& w) {
                                            auto e = ref.lock();
                                            if (!e || !platform::PhysicsWorld::hasCurrent()) return;
                                            auto& physics = platform::physics();
                                            // If the enemy has lost its body by now, the callback
                                            // ends here and the hero and robot are not stopped
                                            // either.
                                            if (!physics.hasBody(*e)) return;
                                            physics.setLinearVelocity(*e, 0, 0);
                                            if (auto h = w.hero())
                                                physics.setLinearVelocity(*h, 0, 0);
                                            if (auto r = w.robot())
                                                physics.setLinearVelocity(*r, 0, 0);
                                        }));
}

}  // namespace game
