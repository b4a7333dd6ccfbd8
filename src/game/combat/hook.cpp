/*
 * Carries a throw of the hook from the button to the end of the pull. A released button pays its
 * stamina and runs runThrow with one of two constant tables, which launches a rope for show and an
 * invisible sensor that does the catching. Contact callbacks and three timers do the rest: a
 * contact is sorted into unit, prop or wall, and for a unit a row of the table decides what
 * happens. A pull then runs by itself as hold, drag and release, with `isPull` on the object as
 * its lock. Callbacks keep weak references, since rope, head or catch may be gone by then.
 */
#include "game/combat/hook.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include "game/behaviour/aggro.hpp"
#include "game/combat/bombs.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/hit_effects.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/combat/sword_moves.hpp"
#include "game/combat/targeting.hpp"
#include "game/core/fixtures.hpp"
#include "game/hero/hero_animation.hpp"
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
using platform::Point;

// In 360 ms the head covers 350 x 0.36 = 126 units, just short of the rope's 130. A hit-stop holds
// the physics but not plain timers, so after a 100 ms stop on an animal the head gets about 35
// units less far.
constexpr double kHeadSpeed = 350;    // units per second
constexpr double kHeadLifeMs = 360;   // then the hero turns idle and the head is gone
constexpr double kThrowMs = 700;      // then the throw is over and the rope gone
constexpr double kRecoilSpeed = 50;   // the hero's step back against the aim
constexpr double kRecoilMs = 100;     // and the robot passes through meanwhile
constexpr double kRopeLength = 130;   // the rope's reach at x-scale 1, as its scale counts it
constexpr double kRopeRise = 5;       // the rope leaves the hero this far above his feet
constexpr double kPullDistance = 20;  // the pulled object lands this far in front of him
constexpr double kDiagonal = 14.14;   // 20 x 0.707
constexpr double kHoldMs = 200;       // caught and held, then dragged for as long,
constexpr double kDragMs = 200;       // then let go as long after it arrives
constexpr double kReleaseMs = 200;
constexpr double kRetypeMs = 1;     // a pullable's body changes type out of the contact
constexpr double kLagScale = 0.05;  // every hit-stop of the hook
// The first is for a pullable, the second for what stands fast: rocks, blockers, solid props and,
// with the plain hook, walls.
constexpr double kPropLagMs = 100, kSolidLagMs = 50;
constexpr double kPropShakeMs = 150, kPropShakeMagnitude = 2;

// What the head meets among the units.
enum class Catch { animal, rocketActivator, boss, enemy };

// What the head does to a unit of each catch, in this order: sticks a bomb on it, kills it
// (takeDamage of its whole health), makes it the target and turns it on the hero, stops time,
// strikes it (pushed back and the sword's damage), pulls it, and ends its own flight there.
struct CatchRow {
    bool sticks = false, kills = false, marksDead = false, targets = false;
    double lagMs = 0;
    bool strikes = false, pulls = false, stops = false;
};

// Whatever a throw caught, it then sounds by the unit's kind, the robot knocks it back (not the
// trash), and the camera shakes.
struct ThrowKind {
    // A pointer to member, because the kinds are constants while the layer itself is looked up at
    // the throw.
    std::weak_ptr<platform::Group> Layers::*ropeLayer;
    double ropeThrowMs;
    double headRadius;
    bool bomb;       // the hook bomb: `hookBomb` ends with it
    bool propsStop;  // pullables, rocks, blockers and solid props stop the head
    bool ropeSlows;  // the rope's pull plays slower the farther the catch
    double shakeMs, shakeMagnitude;
    // Indexed by the enum's value, so the rows must keep the order of Catch and a new catch needs
    // its row at the same place in both kinds.
    std::array<CatchRow, 4> catches;  // by Catch
};

// Just the enemy row stops the flight, so one throw can kill two animals in a line and still catch
// the enemy behind them.
constexpr ThrowKind kHook = {
    .ropeLayer = &Layers::main2Group,
    .ropeThrowMs = 400,
    .headRadius = 5,
    .bomb = false,
    .propsStop = true,
    .ropeSlows = false,
    .shakeMs = 225,
    .shakeMagnitude = 3,
    .catches = {{
        {.kills = true, .marksDead = true, .lagMs = 100},                                // animal
        {.lagMs = 100},                                                                  // rocket
        {.targets = true},                                                               // boss
        {.targets = true, .lagMs = 100, .strikes = true, .pulls = true, .stops = true},  // enemy
    }},
};

// For an ordinary enemy the bomb comes on top of the sword's damage. A rocket activator gets the
// bomb alone, without hit-stop or damage, and the head flies on.
constexpr ThrowKind kHookBomb = {
    .ropeLayer = &Layers::worldLayer,
    .ropeThrowMs = 300,
    .headRadius = 6,
    .bomb = true,
    .propsStop = false,
    .ropeSlows = true,
    .shakeMs = 220,
    .shakeMagnitude = 2.5,
    .catches = {{
        {.kills = true, .lagMs = 100},                                                    // animal
        {.sticks = true},                                                                 // rocket
        {.targets = true},                                                                // boss
        {.sticks = true, .targets = true, .lagMs = 100, .strikes = true, .stops = true},  // enemy
    }},
};

// Hooking these pullables clears a passage of the record, whether or not they stand on their
// floor button already.
struct PullableKey {
    // Compared with the prop's own `number`; one that is not in the table, such as 2, clears
    // nothing.
    int number;
    const char* key;
};
constexpr std::array<PullableKey, 2> kPullableKeys = {{{1, "leftUpUp"}, {3, "ugDownDown"}}};

struct PullOffset {
    Direction direction;
    double dx, dy;
};
// y grows downwards, so `down` adds to it. A direction without a row gets the default of
// pullDestination.
constexpr std::array<PullOffset, 8> kPullOffsets = {{
    {Direction::right, kPullDistance, 0},
    {Direction::left, -kPullDistance, 0},
    {Direction::down, 0, kPullDistance},
    {Direction::up, 0, -kPullDistance},
    {Direction::downright, kDiagonal, kDiagonal},
    {Direction::downleft, -kDiagonal, kDiagonal},
    {Direction::upright, kDiagonal, -kDiagonal},
    {Direction::upleft, -kDiagonal, -kDiagonal},
}};

// One throw in flight: what its callbacks reach, held weakly.
struct Flight {
    // Not owned: it must point to a kind that outlives the 700 ms of timers, as the two constants
    // do.
    const ThrowKind* kind;
    std::weak_ptr<platform::Sprite> rope;
    platform::ObjRef head;
};

// A missing hero counts as down, so a caller that gets false may dereference w.hero(), as the
// recoil timer does.
bool heroDown(World& w) {
    auto hero = w.hero();
    return !hero || hero->isDead || w.ctx.app.leavingStage;
}

// Accepts null, which lets hookAim take a throw without a target.
bool liveEnemy(const EnemyUnit* e) {
    return e && !e->isRemoved() && !e->isDead;
}

// The order of the tests settles a unit that fits several: an animal stays an animal whatever its
// activator, and a boss that is also a rocket activator counts as the latter. Nothing is returned
// for a touch on another element than the hurt one or for an invincible unit, and the head then
// flies on.
std::optional<Catch> catchOf(const EnemyUnit& e, int element) {
    if (!e.isEnemy || e.isDead || element != kHurt || e.isInvinsible) return std::nullopt;
    if (e.kind == UnitKind::animal) return Catch::animal;
    if (rowOf(e).conduct.activator == Conduct::Activator::rocket) return Catch::rocketActivator;
    if (e.isBoss) return Catch::boss;
    return Catch::enemy;
}

// The sword's damage, which the hook deals too.
double hookDamage(const World& w, const Hero& hero, const EnemyUnit& e) {
    // With str 10, power 5, swordPower 3, a roll of 2 and def + gear 4 the damage is 16; with def
    // + gear 30 it would be -10 and becomes 1. The max keeps the range of the roll valid when luck
    // is below 1.
    const int roll = platform::random(1, std::max(1, hero.luck));
    double d = std::floor(hero.str + hero.power + w.party.swordPower + roll - (e.def + e.gear));
    if (d <= 0) d = 1;
    // Tested last, so a shield beats the minimum of 1.
    return e.shielded ? 0 : d;
}

void removeHead(const Flight& f) {
    if (auto head = f.head.lock()) head->removeSelf();
}

// The rope reaches to what stopped the head and draws itself in.
void pullRopeTo(World& w, const Flight& f, const DisplayObject& at) {
    auto rope = f.rope.lock();
    auto hero = w.hero();
    // There is no rope if its layer was missing at the throw.
    if (!platform::alive(rope) || !hero) return;
    const double distance = std::hypot(at.x - hero->x, at.y - hero->y);
    // A catch 65 units away draws the rope at half length, one beyond 130 at full length. With the
    // hook bomb the same 65 units play the pull at 130 / 65 = double speed; the floor of 1 avoids
    // dividing by zero when the catch stands on the hero.
    rope->xScale = std::min(distance / kRopeLength, 1.0);
    if (f.kind->ropeSlows) rope->timeScale = kRopeLength / std::max(distance, 1.0);
    rope->setSequence("pull");
    rope->play();
}

// Runs the steps of the row in a fixed order. The strike comes before the pull, so that
// pullObjectToHero can refuse a unit which the damage has left marked dead.
void catchUnit(World& w, const Flight& f, EnemyUnit& e, Catch c) {
    const CatchRow& row = f.kind->catches[static_cast<std::size_t>(c)];
    auto hero = w.hero();
    auto unit = e.as<EnemyUnit>();
    // Cleared by the first unit caught, even one the head flies through; endThrow does it for a
    // throw that caught none.
    if (f.kind->bomb && hero) hero->hookBomb = false;
    if (row.sticks) attachBombToEnemy(w, e);
    if (row.kills) {
        enemyTakeDamage(w, e, e.health);
        // Set after the damage, so that enemyTakeDamage is not handed a unit this line has marked.
        // From then on catchOf ignores the animal.
        if (row.marksDead) e.isDead = true;
    }
    if (row.targets) {
        setTarget(w, unit);
        setAggro(w, e, true);
    }
    if (row.lagMs > 0) applyLagEffect(w, row.lagMs, kLagScale, &e);
    // Without a hero there is no damage to work out, but the flight still ends below.
    if (row.strikes && hero) {
        pushBackEnemy(w, &e);
        enemyTakeDamage(w, e, hookDamage(w, *hero, e));
    }
    if (row.pulls) pullObjectToHero(w, e);
    if (row.stops) {
        removeHead(f);
        pullRopeTo(w, f, e);
    }
    w.ctx.sounds.playSound(enemyHitSound(e));
    if (rowOf(e).knockedBackByRobot) knockBackFromRobot(w, &e);
    shakeCameraAll(w, f.kind->shakeMs, f.kind->shakeMagnitude);
}

// A dead pullable still stops the head and clears its passage; it is just not pulled.
void hookPullable(World& w, const Flight& f, MapProp& prop) {
    applyLagEffect(w, kPropLagMs, kLagScale, &prop);
    w.ctx.sounds.playSound("rock");
    createHeroEffects(w, prop.x, prop.y, "hit3");
    shakeCameraAll(w, kPropShakeMs, kPropShakeMagnitude);
    if (!prop.isDead) {
        std::weak_ptr<MapProp> ref = prop.as<MapProp>();
        // Runs after pullObjectToHero below has decided. If that refused, as for a frozen prop,
        // `isPull` is false and the body keeps its type. letGo makes the body static again.
        auto dynamic = [ref](World&) {
            auto p = ref.lock();
            if (platform::alive(p) && p->isPull && platform::PhysicsWorld::hasCurrent()) {
                platform::physics().setBodyType(*p, platform::BodyType::Dynamic);
            }
        };
        platform::timers().performWithDelay(prop, kRetypeMs, whileVisiting(w, dynamic));
        pullObjectToHero(w, prop);
    }
    removeHead(f);
    pullRopeTo(w, f, prop);
    for (const PullableKey& k : kPullableKeys) {
        if (prop.number != k.number) continue;
        w.gameData.set("blockers", k.key, false);
        saveWorld(w);
    }
}

// Changes nothing on the solid itself, neither health nor place; the effects are for show and the
// flight ends.
void hookSolid(World& w, const Flight& f, DisplayObject& solid) {
    applyLagEffect(w, kSolidLagMs, kLagScale, &solid);
    w.ctx.sounds.playSound("rock");
    createHeroEffects(w, solid.x, solid.y, "hit3");
    shakeCameraAll(w, kPropShakeMs, kPropShakeMagnitude);
    removeHead(f);
    pullRopeTo(w, f, solid);
}

// A wall ends head and rope; only the plain hook jolts on it.
void hookWall(World& w, const Flight& f, DisplayObject& wall) {
    if (!f.kind->bomb) {
        applyLagEffect(w, kSolidLagMs, kLagScale, &wall);
        w.ctx.sounds.playSound("rock");
        shakeCamera(w, kPropShakeMs, kPropShakeMagnitude);
    }
    removeHead(f);
    // Nothing was caught, so the rope vanishes at once instead of playing its pull.
    if (auto rope = f.rope.lock()) rope->removeSelf();
}

void onHeadContact(World& w, const Flight& f, const platform::CollisionEvent& e) {
    // The head may touch several things at nearly the same moment. Once a catch has removed it,
    // the alive test drops the contacts that follow, so one throw does not pull two enemies.
    if (!e.began() || !e.other || !platform::alive(f.head)) return;
    DisplayObject& other = *e.other;
    if (auto* unit = recordAs<EnemyUnit>(&other)) {
        if (auto c = catchOf(*unit, e.otherElement)) catchUnit(w, f, *unit, *c);
        // A unit never reaches the prop and wall tests, even when catchOf turned it down.
        return;
    }
    const WorldObject* o = worldObject(&other);
    if (!o) return;
    auto* prop = recordAs<MapProp>(&other);
    // Comes before the wall test, so with the plain hook something that is both blocker and wall
    // draws the rope in instead of removing it. The hook bomb skips this block and passes over
    // props that are not walls.
    if (f.kind->propsStop) {
        if (prop && prop->isPullable) return hookPullable(w, f, *prop);
        const bool rock = prop && (prop->isBombable || prop->isBombableBig);
        if (rock || o->blocker || o->objectCollider) return hookSolid(w, f, other);
    }
    if (o->wall) hookWall(w, f, other);
}

std::shared_ptr<platform::Sprite> makeRope(World& w, const ThrowKind& kind, const Hero& hero,
                                           double degrees) {
    // Without the layer the throw goes on with no rope to be seen; the later steps lock the weak
    // reference and test it.
    platform::Group* layer = w.layer(kind.ropeLayer);
    if (!layer) return nullptr;
    auto sheet = platform::newImageSheet("Characters/EnemyEffects/scorpion.png",
                                         {.frameWidth = 131, .frameHeight = 11, .numFrames = 12});
    auto rope = platform::newSprite(
        *layer, sheet,
        {{.name = "throw", .start = 1, .count = 5, .time = kind.ropeThrowMs, .loopCount = 1},
         {.name = "pull", .start = 6, .count = 7, .time = 300, .loopCount = 1}});
    rope->debugName = "hookRope";
    // Anchored at its left end, the rope turns about the hero and xScale shortens it from the far
    // end.
    rope->anchorX = 0;
    rope->x = hero.x;
    rope->y = hero.y - kRopeRise;
    rope->rotation = degrees;
    rope->setSequence("throw");
    rope->play();
    // Being in this list, the rope is slowed by a hit-stop like the other sprites there.
    w.fight.timeScaledList.push_back(rope);
    return rope;
}

// `direction` must have length 1, or the head's speed changes with it. Without a layer or physics
// the reference is empty, and the throw keeps its timers but can catch nothing.
platform::ObjRef makeHead(World& w, const ThrowKind& kind, const Hero& hero, Point direction) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer || !platform::PhysicsWorld::hasCurrent()) return {};
    auto head = platform::newCircle(*layer, hero.x, hero.y, kind.headRadius);
    head->debugName = "hookHead";
    head->isVisible = false;
    platform::FixtureDef shape = platform::FixtureDef::circle(kind.headRadius);
    // A sensor reports contacts without being stopped or deflected by them, which is what lets the
    // head fly on through an animal.
    shape.isSensor = true;
    platform::physics().addBody(*head, platform::BodyType::Dynamic, {shape});
    platform::physics().setLinearVelocity(*head, direction.x * kHeadSpeed,
                                          direction.y * kHeadSpeed);
    return head;
}

// The throw is over: the hero may act again and rests, and the rope goes.
void endThrow(World& w, const Flight& f) {
    endHeroAttack(w);
    if (auto hero = w.hero(); hero && f.kind->bomb) hero->hookBomb = false;
    if (auto rope = f.rope.lock()) rope->removeSelf();
}

void runThrow(World& w, const ThrowKind& kind, const std::shared_ptr<EnemyUnit>& target) {
    auto hero = w.hero();
    auto view = w.layers.sceneGroup.lock();
    if (!hero || hero->isDead || w.ctx.app.leavingStage || !platform::alive(view)) return;
    // hookAim never returns a zero vector, and the division by `length` relies on that. From a
    // hero at (100, 100) to a target at (130, 60) the aim is (30, -40), the length 50, the
    // direction (0.6, -0.8), the head's velocity (210, -280) and the rope's angle about -53
    // degrees, upwards to the right.
    Point aim = hookAim(*hero, target.get());
    const double length = std::hypot(aim.x, aim.y);
    const Point direction{aim.x / length, aim.y / length};
    const double degrees = std::atan2(aim.y, aim.x) * 180 / std::numbers::pi;

    // The listener and the timers copy `f`, so rope and head must both be filled in before those
    // are made.
    Flight f{.kind = &kind, .rope = makeRope(w, kind, *hero, degrees), .head = {}};
    f.head = makeHead(w, kind, *hero, direction);
    if (auto head = f.head.lock()) {
        platform::physics().addCollisionListener(
            *head, whileVisiting(w, [f](World& w, const platform::CollisionEvent& e) {
                onHeadContact(w, f, e);
            }));
    }

    // 50 units per second for 100 ms take him about 5 units back. The first timer below ends this
    // by setting his velocity to zero and making the robot solid again.
    if (platform::PhysicsWorld::hasCurrent()) {
        platform::physics().setLinearVelocity(*hero, -direction.x * kRecoilSpeed,
                                              -direction.y * kRecoilSpeed);
        if (auto robot = w.robot()) platform::physics().setSensor(*robot, true);
    }
    // letGo looks for this state to tell whether the hero is still busy with a pull.
    hero->action = HeroAction::pulling;
    hero->firstAttack = false;
    hero->setSequence(getSequence("hook", hero->direction));
    hero->play();
    w.ctx.sounds.playSound("scorpion");

    auto& timers = platform::timers();
    timers.performWithDelay(*view, kRecoilMs, whileVisiting(w, [](World& w) {
        if (heroDown(w) || !platform::PhysicsWorld::hasCurrent()) return;
        platform::physics().setLinearVelocity(*w.hero(), 0, 0);
        if (auto robot = w.robot()) {
            platform::physics().setSensor(*robot, false);
        }
    }));
    // Runs after a catch too, and the hero turns idle either way. If the head is already gone,
    // pullRopeTo or hookWall has dealt with the rope; after a miss it is drawn in here without
    // being shortened.
    timers.performWithDelay(*view, kHeadLifeMs, whileVisiting(w, [f](World& w) {
        playHeroIdle(w);
        auto head = f.head.lock();
        if (!platform::alive(head)) return;
        head->removeSelf();
        if (auto rope = f.rope.lock(); platform::alive(rope)) {
            rope->setSequence("pull");
            rope->play();
        }
    }));
    timers.performWithDelay(*view, kThrowMs, whileVisiting(w, [f](World& w) { endThrow(w, f); }));
}

// What a pull reaches on either kind of pulled object.
struct Pulled {
    platform::Sprite& sprite;
    bool& isPull;
    platform::TimerHandle& pullTimer;
    EnemyUnit* enemy;
    MapProp* prop;
};

std::optional<Pulled> pulledOf(DisplayObject& obj) {
    if (auto* e = recordAs<EnemyUnit>(&obj)) return Pulled{*e, e->isPull, e->pullTimer, e, nullptr};
    if (auto* p = recordAs<MapProp>(&obj)) return Pulled{*p, p->isPull, p->pullTimer, nullptr, p};
    return std::nullopt;
}

// An object without a game record has no `isDead` to ask, so it counts as dead only once removed.
bool isDeadObject(const DisplayObject& obj) {
    const WorldObject* o = worldObject(&obj);
    return obj.isRemoved() || (o && o->isDead);
}

void dragToHero(World& w, DisplayObject& obj) {
    auto hero = w.hero();
    auto pulled = pulledOf(obj);
    if (!hero || !pulled) return;
    // Worked out once, as the drag begins: if the hero walks or turns during the next 200 ms, the
    // object still lands at the old spot.
    const Point to = pullDestination(*hero);
    std::weak_ptr<DisplayObject> ref = obj.weak_from_this();
    platform::Tween t;
    t.x = to.x;
    t.y = to.y;
    t.time = kDragMs;
    t.onComplete = whileVisiting(w, [ref](World& w) {
        if (auto o = ref.lock(); platform::alive(o)) releasePulledObject(w, *o);
    });
    platform::transitions().to(obj, std::move(t));
}

void letGo(World& w, DisplayObject& obj) {
    auto pulled = pulledOf(obj);
    // `isPull` may have been cleared during the wait before this call, and then nothing is left to
    // undo. It also makes a second release of the same pull do nothing.
    if (!pulled || !pulled->isPull) return;
    pulled->isPull = false;
    // Hold, drag and release take about 600 ms. A catch 50 ms into the throw is thus let go before
    // the throw ends at 700 ms, one at 200 ms after it, when the hero may be in another state that
    // must not be overwritten.
    if (auto hero = w.hero(); hero && hero->isPulling()) {
        // The throw itself runs on to its end.
        hero->action = HeroAction::attacking;
    }
    pulled->sprite.play();
    // White shows the image in its own colours again, which undoes the dark red of an enemy.
    pulled->sprite.setFillColor(1, 1, 1);
    if (pulled->prop) {
        // Undoes the dynamic type from hookPullable; a static body cannot be shoved, so the prop
        // stays where the pull left it.
        std::weak_ptr<DisplayObject> ref = obj.weak_from_this();
        auto still = [ref](World&) {
            auto o = ref.lock();
            if (platform::alive(o) && platform::PhysicsWorld::hasCurrent()) {
                platform::physics().setBodyType(*o, platform::BodyType::Static);
            }
        };
        platform::timers().performWithDelay(obj, kRetypeMs, whileVisiting(w, still));
    } else if (pulled->enemy->timers) {
        pulled->enemy->timers->resumeAll();
    }
    pulled->pullTimer = {};
}

}  // namespace

// The result is not normalised, but never (0, 0). A target exactly on the hero gives no direction,
// so it is treated like none at all.
Point hookAim(const Hero& hero, const EnemyUnit* target) {
    if (liveEnemy(target)) {
        Point v{target->x - hero.x, target->y - hero.y};
        if (v.x != 0 || v.y != 0) return v;
    }
    if (hero.dx == 0 && hero.dy == 0) return {2, 2};
    return {hero.dx, hero.dy};
}

// A hero at (100, 100) facing upleft gets (85.86, 85.86).
Point pullDestination(const Hero& hero) {
    for (const PullOffset& f : kPullOffsets) {
        if (f.direction == hero.direction) return {hero.x + f.dx, hero.y + f.dy};
    }
    return {hero.x, hero.y + kPullDistance};
}

void onHookButton(World& w, const platform::ButtonEvent& event) {
    auto hero = w.hero();
    if (!hero) return;
    if (event.phase == ButtonPhase::Began) {
        hero->isScorpionCharging = true;
        return;
    }
    if (event.phase == ButtonPhase::Cancelled) {
        hero->isScorpionCharging = false;
        hero->hookChargeLevel = 0;
        hero->hookBomb = false;
        return;
    }
    if (event.phase != ButtonPhase::Ended) return;
    // The meter is emptied before the refusals below, while `hookBomb` is left alone because it
    // still decides the kind of throw.
    hero->isScorpionCharging = false;
    hero->hookChargeLevel = 0;
    // With an attackStaminaCost of 10 the throw costs 30: at 29 it is refused, at 30 it leaves 0.
    const double cost = kHookStaminaSwings * hero->attackStaminaCost;
    if (hero->isAttacking() || hero->stamina < cost) return;
    hero->stamina = std::max(0.0, hero->stamina - cost);
    auto view = w.layers.sceneGroup.lock();
    if (!hero->canPull || w.fight.enemyDying || !platform::alive(view)) return;
    // The rest of 800 ms is longer than the 700 ms of a throw, so endThrow is due before the
    // button can start the next one.
    hero->canPull = false;
    platform::timers().performWithDelay(*view, kHookCooldownMs, whileVisiting(w, [](World& w) {
        if (auto h = w.hero()) h->canPull = true;
    }));
    // May be null or dead by now; hookAim then uses the facing.
    auto target = w.fight.currentTarget.lock();
    if (hero->hookBomb && w.gameData.flag("ability", "hookLv2")) {
        throwHookBomb(w, target);
    } else {
        throwHook(w, target);
    }
}

void throwHook(World& w, const std::shared_ptr<EnemyUnit>& target) {
    runThrow(w, kHook, target);
}

void throwHookBomb(World& w, const std::shared_ptr<EnemyUnit>& target) {
    runThrow(w, kHookBomb, target);
}

void pullObjectToHero(World& w, DisplayObject& object) {
    auto pulled = pulledOf(object);
    if (!pulled || isDeadObject(object) || pulled->isPull) return;
    if (pulled->enemy && (pulled->enemy->isBoss || pulled->enemy->isFrozen)) return;
    if (pulled->prop && pulled->prop->isFrozen) return;
    // From here until letGo a further call for this object is refused, so holds and drags do not
    // pile up.
    pulled->isPull = true;
    pulled->sprite.pause();
    w.ctx.sounds.playSound("dash");
    if (pulled->enemy) {
        pulled->sprite.setFillColor(0.5f, 0, 0);
        // Stops the enemy's own timers; the steps of the pull are set on platform::timers()
        // instead, and letGo resumes these.
        if (pulled->enemy->timers) pulled->enemy->timers->pauseAll();
    }
    std::weak_ptr<DisplayObject> ref = object.weak_from_this();
    pulled->pullTimer =
        platform::timers().performWithDelay(object, kHoldMs, whileVisiting(w, [ref](World& w) {
                                                if (auto o = ref.lock(); platform::alive(o)) {
                                                    dragToHero(w, *o);
                                                }
                                            }));
}

// Being dead here leaves the pull as it stands, without a timer to undo it. Otherwise the object
// stays paused and `isPull` stays set for the whole wait.
void releasePulledObject(World& w, DisplayObject& object) {
    if (isDeadObject(object)) return;
    std::weak_ptr<DisplayObject> ref = object.weak_from_this();
    platform::timers().performWithDelay(object, kReleaseMs, whileVisiting(w, [ref](World& w) {
                                            if (auto o = ref.lock(); platform::alive(o)) {
                                                letGo(w, *o);
                                            }
                                        }));
}

}  // namespace game
