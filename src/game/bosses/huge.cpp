// The huge stands where it is placed and is moved only by its own burrow: it punches when the
// hero is close and sends bursts along the ground at him when he is not, burrows beside him to
// throw rocks, and in phase 2 throws mini toads, which land as ordinary enemies. Hard mode makes
// its phase-2 third turn always throw the toad.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/behaviour/attack_common.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/bosses/shared_moves.hpp"
#include "game/combat/hero_damage.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using M = MoveId;

// The toad throw and the rock throw start under this guard; the punch or burst line starts under
// kStartGuard instead.
constexpr Guard kLiveAndHere{.bossAlive = true, .notLeaving = true};

// ---- Toad throw

constexpr const char* kToadConstructor = "createEnemyMiniToad";
// At 500 units a second for 350 ms, a toad that meets no wall covers about 175 units before it
// lands. Changing either number changes how far from the boss the new enemy ends up.
constexpr double kToadSpeed = 500, kToadFlightMs = 350;

// A toad's flight: it hurts the hero as it passes through him, whether he was just hit or not,
// and a wall stops it.
void toadContact(World& w, EnemyUnit& toad, const platform::CollisionEvent& e) {
    // Only the start of a contact counts, and only with the hero's kHurt element, so touching
    // another part of his body deals no damage here.
    if (e.began() && e.otherElement == kHurt) {
        Hero* hero = recordAs<Hero>(e.other);
        // A dashing hero is left unharmed, and the toad keeps its speed and flies on.
        if (!hero || hero->dashing()) return;
        // The blow is floored first and then raised to at least 1. With str 20, power 5, def 10
        // and gear 8 it is 7; with def 30 it would be -13, so the hero loses 1.
        const double blow = std::floor(toad.str + toad.power - (hero->def + hero->gear));
        heroTakeDamage(w, *hero, blow > 0 ? blow : 1);
        pushBackHero(w, &toad, 60);
        shakeCamera(w, 200, 3);
        return;
    }
    // Stopping at a wall does not land the toad early. It waits there, still in flight form, until
    // its landing timer runs out.
    const WorldObject* other = worldObject(e.other);
    if (e.began() && other && other->wall) stopBody(&toad);
}

// The landed toad's body as every enemy has it: solid feet, a hurt sensor. (In flight both were
// sensors; its row's feet are sensors only for the flight.) The body is measured from the image
// centre as it lies when made, so it is made again as the spawn made it, before the anchors.
void giveOrdinaryBody(EnemyUnit& toad) {
    // Without a roster row there is nothing to build from, so the toad keeps its flight body,
    // though landToad still sets it to patrol.
    const EnemyRow* row = rosterRow(kToadConstructor);
    if (!row) return;
    // The changes below go into this local set and leave the const roster row alone, so the next
    // toad thrown starts with flight fixtures again. Index 0 is the feet and index 1 the hurt
    // sensor, so the order in the row matters.
    auto fixtures = bodyFixtures(*row);
    fixtures[0].isSensor = false;
    fixtures[1].isSensor = true;
    auto& physics = platform::physics();
    // The real anchors are put back once the new body stands. A return added between here and the
    // end would leave the toad drawn with centred anchors.
    const double anchorX = toad.anchorX, anchorY = toad.anchorY;
    toad.anchorX = toad.anchorY = 0.5;
    physics.removeBody(toad);
    physics.addBody(toad, platform::BodyType::Dynamic, std::move(fixtures));
    // Fixed rotation belongs to the body that was just removed, so it has to be set again on the
    // new one.
    physics.setFixedRotation(toad, true);
    toad.anchorX = anchorX;
    toad.anchorY = anchorY;
}

// Turns a flying toad into an ordinary enemy. The flight listener goes before the body is remade,
// so contacts of the new body no longer run toadContact and deal its flight damage. The patrol
// state comes last, when the body is ready for it.
void landToad(EnemyUnit& toad, int listener) {
    stopBody(&toad);
    auto& physics = platform::physics();
    physics.removeCollisionListener(listener);
    physics.setBullet(toad, false);
    giveOrdinaryBody(toad);
    toad.state = EnemyState::patrol;
}

// Places a toad 33 units from the boss on the line to the hero, then sends it at him. For a hero
// 30 right and 40 below, cos is 0.6 and sin 0.8, so the offset is 19.8 and 26.4. If the spawn
// yields no toad, the sound and the reset still happen, so the turn ends normally.
void throwToad(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kLiveAndHere)) return;
    boss.facing = Facing::right;
    auto hero = w.hero();
    const double theta = std::atan2(hero->y - boss.y, hero->x - boss.x);
    auto toad = spawnNamed(w, kToadConstructor, boss.x + 33 * std::cos(theta),
                           boss.y + 33 * std::sin(theta), {.aggressive = true});
    if (toad) {
        auto& physics = platform::physics();
        physics.setBullet(*toad, true);
        // Both callbacks hold the toad weakly, so neither keeps it alive, and each checks
        // isRemoved as well because a removed toad may still be owned elsewhere.
        std::weak_ptr<EnemyUnit> ref = toad;
        const int listener = onContactBegan(w, *toad, [ref](World& w, const auto& e) {
            if (auto t = ref.lock(); t && !t->isRemoved()) toadContact(w, *t, e);
        });
        // The aim is taken again from the toad's own place. With the hero only 20 units to the
        // right, a toad placed 33 to the right has to fly 13 back to the left, which theta would
        // get wrong.
        const platform::Point u = unitOrZero(hero->x - toad->x, hero->y - toad->y);
        physics.setLinearVelocity(*toad, u.x * kToadSpeed, u.y * kToadSpeed);
        platform::log("Toad Velocity Set - VX: ", u.x * kToadSpeed, ", VY: ", u.y * kToadSpeed);
        // The toad owns its landing: it becomes an ordinary enemy whatever became of the boss.
        afterDelay(w, *toad, kToadFlightMs, [ref, listener](World&) {
            if (auto t = ref.lock(); t && !t->isRemoved()) landToad(*t, listener);
        });
    }
    w.ctx.sounds.playSound("throwRock");
    // Counted from the throw, the reset comes 150 ms after the 350 ms flight is over.
    bossResetAfter(w, boss, 500, "huge");
}

// ---- Rock throw

constexpr double kBurrowMs = 400, kThrowEveryMs = 600, kRockWindUpMs = 500, kRockLife = 2000;
constexpr const char* kRockImage = "Characters/EnemyEffects/rockThrow.png";

// The rock leaves from the side the boss burrowed towards.
void releaseRock(World& w, EnemyUnit& boss, double side) {
    // The step that calls this does not ask for a hero, so he is checked here. Returning skips
    // this one rock; later throws of the same turn are scheduled separately.
    platform::Group* world = layerOf(w, Layer::world);
    auto hero = w.hero();
    if (!world || !hero) return;
    // The side was fixed before the burrow and is not worked out again, while the aim below uses
    // the hero's position at release. The rock can therefore start on one side and fly towards the
    // other.
    const double dx = 50 * side;
    auto rock = platform::newImageRect(*world, kRockImage, 35, 22);
    rock->debugName = kRockImage;
    rock->x = boss.x + dx;
    rock->y = boss.y - 10;
    platform::FixtureDef body = platform::FixtureDef::circle(11);
    body.isSensor = true;
    body.bounce = 0;
    auto& physics = platform::physics();
    physics.addBody(*rock, platform::BodyType::Dynamic, {body});
    physics.setBullet(*rock, true);
    // Drawn afresh for each rock, from 500 to about 700, so two rocks of one turn may travel at
    // different speeds.
    const double speed = 500 + platform::random(0, 200);
    const platform::Point u = unitOrZero(hero->x - rock->x, hero->y - rock->y);
    physics.setLinearVelocity(*rock, u.x * speed, u.y * speed);
    // The rock can outlive the boss, so it holds him weakly. Once he is gone a contact does
    // nothing, because the hit is worked out from him.
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    onContactBegan(w, *rock, [owner](World& w, const platform::CollisionEvent& e) {
        auto b = owner.lock();
        // A contact that hitOnHero declines leaves the rock flying; only an accepted hit shakes
        // the camera and removes it.
        if (!b || !hitOnHero(w, *b, e, *e.self)) return;
        shakeCamera(w, 200, 3);
        e.self->removeSelf();
    });
    // The rock owns its end: it goes at its time even when the boss has died meanwhile.
    removeAfterLife(w, *rock, kRockLife);
    w.ctx.sounds.playSound("throwRock");
}

// Shows the throw pose now and lets the rock go 500 ms later. The random suffix makes it unlikely
// that two releases share a step name. The wind-up is shorter than the 600 ms between throws, so
// one rock is away before the next pose starts.
void throwOne(World& w, EnemyUnit& boss, double side) {
    bossPose(boss, "throw");
    bossStep(w, boss, "rockSpawn_" + std::to_string(platform::random(1000, 9999)), kRockWindUpMs,
             [side](World& w, EnemyUnit& b) { releaseRock(w, b, side); },
             {.hero = false, .bossAlive = true, .line = "Boss invalid during rock spawn"});
}

// Runs when the burrow ends: the boss stops rushing before he attacks, and the throws are spread
// from that moment. The first has no delay, the second waits 600 ms.
void surface(World& w, EnemyUnit& boss, int count, double side) {
    setRushing(boss, false);
    setEnemyAttackState(w, boss);
    for (int i = 1; i <= count; ++i) {
        bossStep(w, boss, "hugeThrow9_" + std::to_string(i), (i - 1) * kThrowEveryMs,
                 [side](World& w, EnemyUnit& b) { throwOne(w, b, side); },
                 {.hero = false, .bossAlive = true, .line = "Boss invalid during throw"});
    }
}

void rockThrow(World& w, EnemyUnit& boss, const MoveArgs& args) {
    if (!guardHolds(w, boss, kLiveAndHere)) return;
    // A turn that gives no positive count still throws one rock.
    const int count = std::max(1, args.count);
    // Burrowed: nothing stops it and nothing hurts it on its way.
    setRushing(boss, true);
    auto hero = w.hero();
    // He comes up 170 units from the hero, to the right when the hero is left of 400 and otherwise
    // to the left: a hero at 300 gives 470, one at 500 gives 330. The spot is fixed now, so a hero
    // who moves during the burrow is not followed.
    const double tx = hero->x < 400 ? hero->x + 170 : hero->x - 170, ty = hero->y;
    // It burrows with its walk at twice the pace, towards the side it makes for.
    const double side = boss.x < tx ? 1 : -1;
    boss.facing = side > 0 ? Facing::right : Facing::left;
    bossPose(boss, side > 0 ? "right2" : "left2");
    w.ctx.sounds.playSound("dirtPull");
    std::weak_ptr<EnemyUnit> ref = boss.as<EnemyUnit>();
    platform::transitions().to(boss, {.x = tx,
                                      .y = ty,
                                      .time = kBurrowMs,
                                      .onComplete = whileVisiting(w, [ref, count, side](World& w) {
                                          // The boss may die or be removed during the 400 ms
                                          // burrow, and then no throw is scheduled.
                                          auto b = ref.lock();
                                          if (!b || b->isRemoved() || b->isDead) {
                                              platform::log("Boss invalid after movement");
                                              return;
                                          }
                                          surface(w, *b, count, side);
                                      })});
    // Two rocks: he surfaces at 400 ms, throws begin at 400 and 1000, rocks leave at 900 and 1500,
    // and the reset comes at 1900. For any count the last rock leaves 400 ms before the reset, so
    // change these times together.
    bossResetAfter(w, boss, kBurrowMs + kThrowEveryMs * count + 300, "huge2");
}

// ---- Punch or burst line

constexpr GroundBurst kBurst{kBigBurstOne, 25, 30, 100, "huge5", 400, "drop"};

// The punch stops time a moment, throws the hero far, and then hurts him.
void punchBox(World& w, EnemyUnit& boss, double sign) {
    // The box starts over the boss and slides 50 units towards the hero's side in 100 ms, so the
    // blow sweeps outward.
    auto box = unarmedBox(
        w, {.x = boss.x, .y = boss.y - 10, .width = 60, .height = 40, .layer = Layer::effects},
        300);
    if (!box) return;
    addSensorBody(*box);
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    onContactBegan(w, *box, [owner](World& w, const platform::CollisionEvent& e) {
        auto b = owner.lock();
        // The use of b below relies on heroHitBy giving no hero when the boss is gone.
        Hero* hero = heroHitBy(b.get(), e);
        if (!hero) return;
        applyLagEffect(w, 150, 0.05);
        pushWayBackHero(w, *e.self);
        heroTakeDamage(w, *hero, rollBossBlow(*b, hero->def + hero->gear));
    });
    platform::transitions().to(*box, {.x = box->x + 50 * sign, .time = 100});
    w.ctx.sounds.playSound("punch");
}

// Six bursts run out from the boss, 45 to 270 units away, one each 100 ms. The angle is fixed at
// the start, so the hero can step off the line, while distances are measured from where the boss
// is at each burst.
void burstLine(World& w, EnemyUnit& boss) {
    auto hero = w.hero();
    const double theta = std::atan2(hero->y - boss.y, hero->x - boss.x);
    for (int i = 1; i <= 6; ++i) {
        bossStep(w, boss, "huge7", 100.0 * (i - 1),
                 [theta, i](World& w, EnemyUnit& b) {
                     groundBurst(w, b, kBurst, b.x + 45 * i * std::cos(theta),
                                 b.y + 45 * i * std::sin(theta));
                 },
                 {.line = nullptr});
    }
}

// Faces the hero, probes the space on that side, and lets the answer choose: a punch after 300 ms
// when he is close, otherwise the burst line after 500 ms. A hero at exactly the boss's x counts
// as left.
void punchOrBurstLine(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    const double sign = w.hero()->x > boss.x ? 1 : -1;
    boss.facing = sign > 0 ? Facing::right : Facing::left;
    probeAhead(w, boss,
               {.dx = 50 * sign, .dy = -10, .width = 70, .height = 50, .layer = Layer::effects},
               "huge1",
               [sign](World& w, EnemyUnit& b, bool close) {
                   if (close) {
                       bossPose(b, "attack");
                       bossStep(
                           w, b, "huge2", 300,
                           [sign](World& w, EnemyUnit& b) { punchBox(w, b, sign); }, kNoGuard);
                   } else {
                       bossPose(b, "attack3");
                       bossStep(w, b, "huge4", 500, burstLine, {.line = nullptr});
                   }
               },
               {.hero = false, .bossAlive = true, .line = "Boss missing or dead for attack"});
    // Counted from the start of the turn for both branches. The burst line begins at 500 ms at the
    // earliest and takes another 500, so its later bursts fall after this point.
    bossResetAfter(w, boss, 700, "huge8");
}

// Binds this boss's own ids to their functions. The heal and eruptions in kTurns are shared moves
// and have no entry here.
constexpr MoveEntry kMoves[] = {
    {M::bossHugeThrowToad, throwToad},
    {M::bossHugePunchOrBurstLine, punchOrBurstLine},
    {M::bossHugeRockThrow, rockThrow},
};

constexpr WindUp kToad{.sequence = "toad", .sound = "dirtPull", .delay = 600};
constexpr WindUp kAttack3{.sequence = "attack3", .delay = 400};
// No pose or delay is given because rockThrow poses the boss itself as the burrow begins.
constexpr WindUp kStill{.state = AttackState::none};

// Rows overlap, so their order matters: the narrower ones stand first. At count 6 in phase 2 with
// 40% health, the heal row comes before the toad until he has healed, and above 45% only the punch
// row fits. At count 3 the hard-mode row must stay ahead of the coin rows, which would also match.
constexpr BossTurn kTurns[] = {
    {.k = atLeast(6),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .healthAtMost = 0.45,
     .windUp = {.sequence = "buff", .delay = 600},
     .move = M::bossHeal},
    {.k = atLeast(6),
     .phase = Phase::two,
     .healthAtMost = 0.45,
     .windUp = kToad,
     .move = M::bossHugeThrowToad},
    {.k = atLeast(6), .move = M::bossHugePunchOrBurstLine},
    {.k = at(5),
     .windUp = kAttack3,
     .move = M::bossEruptions,
     .args = {.count = 6, .variant = Variant::simultaneous}},
    {.k = at(4),
     .phase = Phase::two,
     .windUp = kStill,
     .move = M::bossHugeRockThrow,
     .args = {.count = 2}},
    {.k = at(4), .phase = Phase::one, .move = M::bossHugePunchOrBurstLine},
    {.k = at(3),
     .phase = Phase::two,
     .mode = Mode::hard,
     .windUp = kToad,
     .move = M::bossHugeThrowToad},
    {.k = at(3),
     .phase = Phase::two,
     .coin = Coin::heads,
     .windUp = kToad,
     .move = M::bossHugeThrowToad},
    {.k = at(3),
     .phase = Phase::two,
     .coin = Coin::tails,
     .windUp = kStill,
     .move = M::bossHugeRockThrow,
     .args = {.count = 1}},
    {.k = at(3), .phase = Phase::one, .move = M::bossHugePunchOrBurstLine},
    {.k = at(2),
     .phase = Phase::two,
     .windUp = kStill,
     .move = M::bossHugeRockThrow,
     .args = {.count = 2}},
    {.k = at(2),
     .phase = Phase::one,
     .windUp = kStill,
     .move = M::bossHugeRockThrow,
     .args = {.count = 1}},
    {.k = at(1),
     .phase = Phase::two,
     .windUp = kAttack3,
     .move = M::bossEruptions,
     .args = {.count = 6, .variant = Variant::sequential}},
    {.k = at(1), .phase = Phase::one, .move = M::bossHugePunchOrBurstLine},
};

}  // namespace

// A const object at namespace scope is private to its file in C++ unless declared extern, which
// lets other files reach this row. wrapAt matches the highest count in kTurns.
extern const BossRow kHugeFight{.type = "huge",
                                .turns = kTurns,
                                .wrapAt = 6,
                                .wrapTo = 0,
                                .moves = kMoves,
                                .reward = {.gates = {unlockBlockArea}, .item = "healLv2"}};

}  // namespace game
