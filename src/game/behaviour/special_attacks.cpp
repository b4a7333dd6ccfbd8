/*
 * Carries out the special attacks: the duellists' close and ranged forms, the explosive arrow, the
 * lobbed bomb and the summoning. An attack sets its pose or first effect at once and arms the rest
 * as timers on the enemy, ending with a reset that closes the attack. Since the enemy or the hero
 * may be gone by the time a step runs, steps fetch the hero afresh and hold objects by weak
 * reference. The three duellists share one flow and differ only in their constant rows, while
 * arrow and bomb pass through chains of callbacks from release to blast.
 */
#include "game/behaviour/special_attacks.hpp"

#include <array>
#include <cmath>
#include <memory>

#include "game/behaviour/attack_common.hpp"
#include "game/behaviour/enemy_shots.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/roster/constructors.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

constexpr const char* kInvalid = "Boss or hero invalid at start";

// ---- The duellists

enum class Ranged { lightning, kunai, spark };

// One duellist's numbers. Times are milliseconds from the start of the form, and positions are
// offsets from the enemy. The rows below fill it by position, so a field added or moved here
// shifts their values.
struct DuellistRow {
    // Up close.
    double rushSpeed;  // 0: no rush
    // A null entry is skipped, for a duellist with a single sound.
    std::array<const char*, 2> closeSounds;
    double rushStopAt;
    double boxAt;
    double boxWidth, boxHeight;
    double boxRightX, boxLeftX, boxY;
    bool guarded;  // the rushers test the hero, their life and the screen again at each step
    double closeResetAt;
    // At range.
    Ranged ranged;
    double castAt;
    const char* missile;
    double missileWidth, missileHeight, speed;
    double muzzleX;  // towards the hero's side
    double muzzleBelowY, muzzleAboveY;
    const char* castSound;
};

// Never rushes, and casts lightning instead of a missile, so the missile fields stay zero or null
// and are not read.
constexpr DuellistRow kBlaster{
    0,      {"electro", nullptr}, 0,   200,     90, 20, 50, -50, -6, false,
    600,    Ranged::lightning,    200, nullptr, 0,  0,  0,  0,   0,  0,
    nullptr};
// Up close the rush ends at 200 ms, the blow lands at 250 and stays for 400, and the reset follows
// at 800.
constexpr DuellistRow kAssassin{200,    {"dash", "slash2"},
                                200,    250,
                                70,     20,
                                30,     -30,
                                -6,     true,
                                800,    Ranged::kunai,
                                400,    "Characters/EnemyEffects/kunai.png",
                                14,     5,
                                300,    7,
                                8,      -10,
                                "kunai"};
constexpr DuellistRow kDagger{250,    {"trash", "slash2"},
                              150,    200,
                              100,    23,
                              40,     -50,
                              -6,     true,
                              800,    Ranged::spark,
                              400,    "Characters/EnemyEffects/spark.png",
                              12,     5,
                              290,    10,
                              -5,     -5,
                              "slash"};

// Tells a delayed step whether to go on. An unguarded row always passes, so its steps must make
// whatever tests they need themselves, as the lightning branch does.
bool stillOn(World& w, EnemyUnit& e, const DuellistRow& row) {
    if (!row.guarded || techniqueMayRun(w, e)) return true;
    platform::log(kInvalid);
    return false;
}

// The side of the hero is fixed at the start and the blow falls there later, even if he has
// crossed over meanwhile; its position, though, is taken from where the enemy stands by then. With
// the dagger row, an enemy at x 100 when the blow lands strikes at 140 if the hero began on its
// right, at 50 if on its left.
void closeForm(World& w, EnemyUnit& e, const Hero& hero, const DuellistRow& row) {
    e.setSequence("attack");
    e.play();
    const bool heroRight = hero.x > e.x;
    if (row.rushSpeed > 0) {
        rushAtHero(w, e, row.rushSpeed);
        setRushing(e, true);
        // Ends the rush before the blow: hero and robot are halted along with the enemy, so none
        // of them keeps the speed of a shove, and the enemy's body stops being a sensor.
        armEnemyTimer(w, e, "resetTrash5", row.rushStopAt, [](World& w, EnemyUnit& e) {
            if (!techniqueMayRun(w, e)) return;
            stopBody(&e);
            stopBody(w.hero().get());
            stopBody(w.robot().get());
            platform::physics().setSensor(e, false);
        });
    }
    for (const char* s : row.closeSounds) {
        if (s) w.ctx.sounds.playSound(s);
    }
    // `row` is captured by reference and read long after this call has returned. That holds
    // because the rows are constants at namespace scope; a row built on the stack would dangle.
    armEnemyTimer(w, e, "attack2", row.boxAt, [&row, heroRight](World& w, EnemyUnit& e) {
        platform::Group* effects = w.layer(&Layers::main2Group);
        if (!stillOn(w, e, row) || !effects) return;
        auto box = hitArea(*effects, e.x + (heroRight ? row.boxRightX : row.boxLeftX),
                           e.y + row.boxY, row.boxWidth, row.boxHeight);
        box->debugName = "duelBlow";
        addSensorBody(*box);
        hurtsHeroWhileAlive(w, e, *box, 60);
        shakeCamera(w, 200, 2);
        std::weak_ptr<platform::DisplayObject> boxRef = box;
        std::weak_ptr<EnemyUnit> ref = e.as<EnemyUnit>();
        // The box and the enemy are tested separately, so the enemy's `isInvinsible` is cleared
        // even when the box has already gone, and the box is removed even when the enemy has.
        afterDelay(w, *box, 400, [boxRef, ref](World&) {
            if (auto b = boxRef.lock(); present(b)) b->removeSelf();
            if (auto e = ref.lock()) e->isInvinsible = false;
        });
    });
    armEnemyTimer(w, e, "resetAnim4", row.closeResetAt, plainReset);
}

// The caller must have made sure there is a hero. The aim runs from the enemy's own position, not
// from the muzzle, to a point 2 units below the hero's, and is taken at the moment of release. A
// kunai at speed 300 with a lifetime of 1500 ms can cover 450 units.
void throwMissile(World& w, EnemyUnit& e, const DuellistRow& row, platform::Point muzzle) {
    auto hero = w.hero();
    const platform::Point dir = aimOrFacing(e, hero->x - e.x, hero->y - e.y + 2);
    e.speedBox = row.speed;
    w.ctx.sounds.playSound(row.castSound);
    auto missile = launchMissile(
        w, e,
        {.image = row.missile,
         .width = row.missileWidth,
         .height = row.missileHeight,
         .x = e.x + muzzle.x,
         .y = e.y + muzzle.y,
         .vx = dir.x * row.speed,
         .vy = dir.y * row.speed,
         .rotation = degreesOf(dir.x, dir.y),
         .smackableAfter = 100,
         .lifetime = 1500,
         .rules = {.pushBack = 60, .needsLiveThrower = true, .explodesOnHero = false}});
    // The spark is drawn behind the rest of its group; the kunai keeps its place.
    if (missile && row.ranged == Ranged::spark) missile->toBack();
}

void rangedForm(World& w, EnemyUnit& e, const Hero& hero, const DuellistRow& row) {
    e.setSequence("cast");
    e.play();
    // The muzzle side is settled when the cast begins, while the aim waits for the release. For
    // the kunai, a hero to the left and above gives (-7, -10). Level with the enemy counts as
    // above.
    const platform::Point muzzle{hero.x > e.x ? row.muzzleX : -row.muzzleX,
                                 hero.y > e.y ? row.muzzleBelowY : row.muzzleAboveY};
    armEnemyTimer(w, e, "cast", row.castAt, [&row, muzzle](World& w, EnemyUnit& e) {
        if (row.ranged != Ranged::lightning) {
            if (stillOn(w, e, row)) throwMissile(w, e, row, muzzle);
            return;
        }
        // The strike falls where the hero stands now, 200 ms into the cast, and does not follow
        // him afterwards.
        auto hero = w.hero();
        platform::Group* world = w.layer(&Layers::worldLayer);
        platform::Group* effects = w.layer(&Layers::main2Group);
        if (!hero || hero->isRemoved() || !world || !effects) return;
        shakeCamera(w, 200, 2);
        dropLightning(w, e, hero->x, hero->y, *world, *effects);
    });
    armEnemyTimer(w, e, "resetAnim4", 600, plainReset);
}

void duel(World& w, EnemyUnit& e, Hero& hero, const DuellistRow& row) {
    if (e.isRemoved() || hero.isRemoved() || (row.guarded && !techniqueMayRun(w, e))) {
        platform::log(kInvalid);
        return;
    }
    // The larger gap chooses the form, and distance plays no part: a hero 40 across and 10 down is
    // met up close, one 10 across and 40 down at range. Equal gaps go to the ranged form.
    if (std::abs(hero.x - e.x) > std::abs(hero.y - e.y)) {
        closeForm(w, e, hero, row);
    } else {
        rangedForm(w, e, hero, row);
    }
}

// ---- The explosive arrow

platform::Point arrowMuzzle(Facing facing) {
    if (facing == Facing::left) return {-16, -6};
    if (facing == Facing::up) return {0, -21};
    if (facing == Facing::down) return {1, 7};
    return {16, -6};
}

// Runs when the arrow's flight is over. The blast takes its place from the arrow, so the arrow may
// only be removed after that. If the archer is gone the explosion is still seen and heard, but its
// area never gets a body and hurts nobody.
void arrowArrives(World& w, const std::weak_ptr<EnemyUnit>& owner,
                  const std::weak_ptr<platform::DisplayObject>& arrowRef) {
    auto arrow = arrowRef.lock();
    auto e = owner.lock();
    platform::Group* effects = w.layer(&Layers::main2Group);
    if (!present(arrow) || !effects) return;
    auto blast = redExplosion(*effects, arrow->x, arrow->y - 10, "explode", 700);
    blast->debugName = "arrowExplosion";
    w.ctx.sounds.playSound("explode");
    auto area = hitArea(*effects, blast->x, blast->y, 70, 60);
    area->isVisible = false;
    area->debugName = "arrowBlast";
    arrow->removeSelf();
    // The blast and its area go at their time whatever has become of the archer meanwhile.
    removeAfter(w, *area, 400);
    removeAfter(w, *blast, 700);
    if (!e) return;
    addSensorBody(*area);
    hurtsHeroWhileAlive(w, *e, *area, 100);
}

void releaseArrow(World& w, EnemyUnit& e) {
    auto hero = w.hero();
    platform::Group* effects = w.layer(&Layers::main2Group);
    // The timer only rules out a removed enemy, so one that has died but is still on the display
    // has to be stopped here.
    if (e.isRemoved() || e.isDead || !hero || hero->isRemoved() || !effects) return;
    const platform::Point m = arrowMuzzle(e.facing);
    auto arrow = platform::newImageRect(*effects, "Characters/EnemyEffects/arrowBomb.png", 25, 5);
    arrow->x = e.x + m.x;
    arrow->y = e.y + m.y;
    arrow->xScale = -1;
    arrow->debugName = "arrowBomb";
    w.ctx.sounds.playSound("arrow");
    addSensorBody(*arrow);
    hurtsHeroWhileAlive(w, e, *arrow, 100);
    const double dx = hero->x - arrow->x, dy = hero->y - arrow->y;
    arrow->rotation = degreesOf(dx, dy);
    std::weak_ptr<EnemyUnit> owner = e.as<EnemyUnit>();
    std::weak_ptr<platform::DisplayObject> arrowRef = arrow;
    // The arrow flies to the spot the hero held at release and does not home in. Dividing the
    // distance by 220 units a second keeps its speed the same at any range: 110 units take 500 ms.
    platform::transitions().to(*arrow, {.x = hero->x,
                                        .y = hero->y,
                                        .time = std::hypot(dx, dy) / 220 * 1000,
                                        .onComplete = whileVisiting(w, [owner, arrowRef](World& w) {
                                            arrowArrives(w, owner, arrowRef);
                                        })});
}

// ---- The lobbed bomb

struct Arc {
    platform::Point s, c, e;
};

// Gives the blast its body and its contact rule. A dashing hero is let by before the removal, so
// the area is not used up by a dodge; a hit removes it, which keeps it to one blow.
void blastArmed(World& w, const std::weak_ptr<EnemyUnit>& owner,
                const std::shared_ptr<platform::DisplayObject>& area) {
    addSensorBody(*area);
    onContactBegan(w, *area, [owner](World& w, const platform::CollisionEvent& ev) {
        auto e = owner.lock();
        Hero* hero = heroStruck(ev);
        if (!e || e->isDead || !hero || hero->dashing()) return;
        hurtHero(w, *e, *hero, ev.self, 60);
        ev.self->removeSelf();  // once
    });
}

// Reached from the end of the arc or from touching the hero, whichever comes first; `isDead` turns
// the second call away. Cancelling the arc timer leaves the bomb where it burst.
void explodeBomb(World& w, const std::weak_ptr<EnemyUnit>& owner, LobbedBomb& bomb,
                 const std::weak_ptr<platform::DisplayObject>& shadow) {
    if (bomb.isDead || w.ctx.app.leavingStage) return;
    bomb.isDead = true;
    platform::timers().cancel(bomb.arcTimer);
    bomb.setSequence("explode");
    bomb.play();
    w.ctx.sounds.playSound("explode");
    // The spent bomb, its shadow and its blast go at their time whatever has become of the
    // thrower; only the arming of the blast is the thrower's, called off with it.
    removeAfter(w, bomb, 800);
    if (auto s = shadow.lock(); present(s)) removeAfter(w, *s, 400);
    platform::Group* world = w.layer(&Layers::worldLayer);
    auto e = owner.lock();
    if (!world || !e) return;
    auto area = hitArea(*world, bomb.x, bomb.y - 25, 120, 60);
    area->debugName = "bombBlast";
    removeAfter(w, *area, 400);
    std::weak_ptr<platform::DisplayObject> areaRef = area;
    // The area can hurt only from 100 ms after the burst until its removal at 400. The delay runs
    // on the thrower's timer, so a thrower removed before then leaves the area without a body.
    armEnemyTimer(w, *e, "scavenger", 100, [owner, areaRef](World& w, EnemyUnit&) {
        if (auto a = areaRef.lock(); present(a)) blastArmed(w, owner, a);
    });
}

// Moves the bomb one step along a quadratic curve and arms the next step. Progress is a fixed 1/49
// per call, not measured time, so the length of the flight depends on how often the timer fires.
void arcStep(World& w, const std::weak_ptr<EnemyUnit>& owner,
             const std::shared_ptr<LobbedBomb>& bomb,
             const std::shared_ptr<platform::DisplayObject>& shadow, Arc arc, double t) {
    t += 1.0 / 49;
    if (t > 1 || bomb->isDead) {
        explodeBomb(w, owner, *bomb, shadow);
        return;
    }
    // `h` is the height of the flight, 0 at both ends and 1 halfway. From (0, 0) to (100, 0) the
    // control point is (50, -100), so at t = 0.5 the bomb is at (50, -50) with scale 1.5, its
    // shadow at (60, -40) with scale 0.3.
    const double h = 4 * t * (1 - t), u = 1 - t;
    bomb->x = u * u * arc.s.x + 2 * u * t * arc.c.x + t * t * arc.e.x;
    bomb->y = u * u * arc.s.y + 2 * u * t * arc.c.y + t * t * arc.e.y;
    bomb->xScale = bomb->yScale = 1 + 0.5 * h;
    shadow->x = bomb->x + 10 * h;
    shadow->y = bomb->y + 10 * h;
    shadow->xScale = shadow->yScale = 0.5 - 0.2 * h;
    std::weak_ptr<LobbedBomb> bombRef = bomb;
    std::weak_ptr<platform::DisplayObject> shadowRef = shadow;
    bomb->arcTimer = platform::timers().performWithDelay(
        *bomb, 60.0 / 49, whileVisiting(w, [owner, bombRef, shadowRef, arc, t](World& w) {
            // The next step needs both bomb and shadow; if either is gone the chain simply ends
            // without a blast.
            auto b = bombRef.lock();
            auto s = shadowRef.lock();
            if (present(b) && s) arcStep(w, owner, b, s, arc, t);
        }));
}

void throwBomb(World& w, EnemyUnit& e) {
    auto hero = w.hero();
    platform::Group* world = w.layer(&Layers::worldLayer);
    if (e.isRemoved() || e.isDead || !hero || hero->isRemoved() || !world) {
        platform::log("Boss missing or dead for projectile shot");
        return;
    }
    const platform::Point s{e.facing == Facing::right ? e.x + 5 : e.x - 5, e.y + 10};
    auto shadow = platform::newCircle(*world, s.x, s.y, 8);
    shadow->setFillColor(0, 0, 0, 0.5f);
    shadow->debugName = "bombShadow";
    shadow->xScale = shadow->yScale = 0.5;
    auto sheet =
        platform::newImageSheet("Characters/EnemyEffects/heroBomb.png", {.frameWidth = 139,
                                                                         .frameHeight = 53,
                                                                         .numFrames = 13,
                                                                         .sheetContentWidth = 1807,
                                                                         .sheetContentHeight = 53});
    // The 13 frames are split into 1 and 2 for the ticking and 3 to 13 for the explosion, whose
    // 800 ms match the delay after which explodeBomb removes the sprite.
    auto bomb = platform::newSprite<LobbedBomb>(
        *world, sheet,
        {{.name = "tick", .start = 1, .count = 2, .time = 200, .loopCount = 0},
         {.name = "explode", .start = 3, .count = 11, .time = 800, .loopCount = 1}});
    bomb->anchorY = 0.9;
    bomb->x = s.x;
    bomb->y = s.y;
    bomb->debugName = "lobbedBomb";
    bomb->setSequence("tick");
    bomb->play();
    platform::FixtureDef body = platform::FixtureDef::box(20, 20, 0, -16);
    body.isSensor = true;
    body.filter = kEnemyBlowFilter;  // it reads only the hero's hurt box
    platform::physics().addBody(*bomb, platform::BodyType::Dynamic, {body});
    std::weak_ptr<EnemyUnit> owner = e.as<EnemyUnit>();
    std::weak_ptr<LobbedBomb> bombRef = bomb;
    std::weak_ptr<platform::DisplayObject> shadowRef = shadow;
    // Touching the hero sets the bomb off early but deals no damage itself; that is left to the
    // blast area. A dashing hero or a dead thrower does not trigger it.
    onContactBegan(w, *bomb,
                   [owner, bombRef, shadowRef](World& w, const platform::CollisionEvent& ev) {
                       auto e = owner.lock();
                       auto b = bombRef.lock();
                       Hero* hero = heroStruck(ev);
                       if (!e || e->isDead || !b || !hero || hero->dashing()) return;
                       explodeBomb(w, owner, *b, shadowRef);
                   });
    // The target is the hero's place at the throw. The control point lies 100 above the midpoint,
    // which lifts the curve by half of that, 50, at its middle.
    const platform::Point end{hero->x, hero->y};
    const Arc arc{s, {(s.x + end.x) / 2, (s.y + end.y) / 2 - 100}, end};
    arcStep(w, owner, bomb, shadow, arc, 0);
    w.ctx.sounds.playSound("throwRock");
}

}  // namespace

void blasterAttack(World& w, EnemyUnit& e, Hero& hero) {
    duel(w, e, hero, kBlaster);
}
void assassinAttack(World& w, EnemyUnit& e, Hero& hero) {
    duel(w, e, hero, kAssassin);
}
void daggerAttack(World& w, EnemyUnit& e, Hero& hero) {
    duel(w, e, hero, kDagger);
}

void shootArrowBomb(World& w, EnemyUnit& e, Hero& hero) {
    if (e.isRemoved() || hero.isRemoved()) {
        platform::log(kInvalid);
        return;
    }
    // The reset is pushed out of its key by the release, so it runs on through a pause.
    armEnemyTimer(w, e, "darkHunter1", 800, [](World& w, EnemyUnit& e) {
        if (!e.isDead) plainReset(w, e);
    });
    // Armed second on purpose: the later timer under a key is the one the table keeps, so swapping
    // the two would put the release out of its reach instead.
    armEnemyTimer(w, e, "darkHunter1", 200, releaseArrow);
}

void lobEnemyBomb(World& w, EnemyUnit& e, Hero& hero) {
    if (e.isRemoved() || hero.isRemoved() || w.ctx.app.leavingStage) {
        platform::log(kInvalid);
        return;
    }
    e.setSequence("throw");
    e.play();
    e.attackAnimation = true;
    // The bomb leaves the hand 500 ms into the pose and the reset comes at 900. They have separate
    // keys, so both stay in the table.
    armEnemyTimer(w, e, "scavenger5", 500, throwBomb);
    armEnemyTimer(w, e, "scavenger6", 900, endOfAttackReset);
}

void summonGhoulMini(World& w, EnemyUnit& e) {
    auto hero = w.hero();
    if (w.ctx.app.leavingStage || !hero) return;
    // The creature appears 30 units beyond the hero in the direction the summoner faces: facing
    // right with the hero at x 200, it stands at 230. It takes the summoner's level.
    const double x = e.facing == Facing::right ? hero->x + 30 : hero->x - 30;
    createEnemyGhoulMini(w, x, hero->y, true, e.level);
}

}  // namespace game
