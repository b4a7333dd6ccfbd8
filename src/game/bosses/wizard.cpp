// The wizard: a jump onto the hero that throws up dust either side, dust rolling at him when he
// stands to its side or three balls up or down when he does not, and in phase 2 its magic rings
// on every turn, whatever its counter; hard mode, read as the cast begins, makes them three
// quicker ones.
#include <cmath>
#include <memory>
#include <numbers>

#include "game/behaviour/attack_common.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_patterns.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using M = MoveId;

// Used before each ball and before the step that throws three of them, so a boss that dies or a
// screen being left cuts a volley short.
constexpr Guard kShooting{.bossAlive = true, .notLeaving = true};

// ---- Balls

void magicBall(World& w, EnemyUnit& boss, double x, double y, double degrees, double speed,
               Revenge revenge) {
    if (!guardHolds(w, boss, kShooting)) return;
    const double rad = degrees * std::numbers::pi / 180;
    // Dereferenced below without a test, so it must stay behind the guard.
    auto hero = w.hero();
    launchBossShot(w, boss,
                   {.image = "Characters/EnemyEffects/magicBall.png",
                    .width = 12,
                    .height = 12,
                    .x = x,
                    .y = y,
                    .vx = speed * std::cos(rad),
                    .vy = speed * std::sin(rad),
                    // The ball looks at the hero whichever way it flies.
                    .rotation = degreesOf(hero->x - boss.x, hero->y - boss.y),
                    .layer = Layer::effects,
                    .bodyRadius = 7,
                    .smackableAfter = 200,
                    .lifetime = 2000,
                    .afterHit = AfterHit::stays,
                    .revenge = revenge});
}

// Successive rings interlock: ring 0 flies at 0, 60, up to 300 degrees, and ring 1 at 30, 90, up
// to 330, filling the gaps of the one before.
void magicRing(World& w, EnemyUnit& boss, int which, double speed) {
    for (int i = 0; i < 6; ++i) {
        magicBall(w, boss, boss.x, boss.y - 55, 30.0 * which + 60.0 * i, speed, Revenge::power);
    }
}

// Called as a cast begins. It cannot refuse the cast, unlike a mayCast test; the sound plays
// either way, only the pose needs a living boss, and the balls check their own guard.
void beginCast(World& w, EnemyUnit& boss) {
    w.ctx.sounds.playSound("ballBeam");
    if (!boss.isDead) bossPose(boss, "attack3_right");
}

// Count and speed come from the turn table: two casts at 180, or three at 130 from the row's
// hardArgs.
void magicRings(World& w, EnemyUnit& boss, const MoveArgs& args) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    ringCasts(w, boss,
              {.casts = args.count,
               .speed = args.interval,
               .restMs = 1000,
               .firstRingKey = "wizard3",
               .secondRingKey = "wizard4",
               .nextCastKey = "wizard5",
               .begin = beginCast,
               .ring = magicRing});
    bossResetAfter(w, boss, 1000, "wizard6");
}

// ---- Dust

struct DustLook {
    // Height of one frame of the smoke sheet. The two looks differ here, which is why the sheet is
    // put together on each call instead of being a constant.
    int frameHeight;
    // The radius shapes both the drawn circle and its body; the life, in milliseconds, ends the
    // cloud and the circle together.
    double radius, life;
};
// Pushed for 500 ms by the landing and then left hanging for the remaining 700.
constexpr DustLook kCloud{52, 20, 1200};
// Rolls for 850 ms and rests for 250. Its life of 1100 is shorter than the sheet's 1200, so the
// last of the animation is not shown.
constexpr DustLook kRolling{54, 15, 1100};

// A cloud of dust with its invisible hurting circle, both carried `distance` along `side` in
// `ms`, both gone at the end of the look's life.
void dust(World& w, EnemyUnit& boss, const DustLook& look, double x, double y, double side,
          double distance, double ms) {
    const EffectSheet sheet{.path = "Characters/EnemyEffects/smoke.png",
                            .frameWidth = 64,
                            .frameHeight = look.frameHeight,
                            .frames = 15,
                            .time = 1200,
                            .sequence = "dust"};
    auto cloud = playEffect(w, Layer::effects, sheet, x, y, look.life);
    platform::Group* effects = layerOf(w, Layer::effects);
    // Stops before the circle is made, so that there is never an invisible circle hurting the hero
    // without a cloud to show for it.
    if (!cloud || !effects) return;
    if (side < 0) cloud->xScale = -1;
    auto circle = platform::newCircle(*effects, x, y, look.radius);
    circle->debugName = "wizardDust";
    circle->alpha = 0;
    platform::FixtureDef body = platform::FixtureDef::circle(look.radius);
    // A sensor reports the touch without shoving the hero or being stopped by what it meets.
    body.isSensor = true;
    platform::physics().addBody(*circle, platform::BodyType::Dynamic, {body});
    hurtsHero(w, boss, *circle);
    removeAfterLife(w, *circle, look.life);
    w.ctx.sounds.playSound("wind");
    // The two get the same target and time, which is what keeps the hurting circle on the cloud.
    // The casts are needed because a braced list wants one element type, and the two pointers
    // differ.
    for (platform::DisplayObject* o : {static_cast<platform::DisplayObject*>(cloud.get()),
                                       static_cast<platform::DisplayObject*>(circle.get())}) {
        // Rolling left from x = 300 with a distance of 250, both end at x = 50.
        platform::transitions().to(*o, {.x = x + side * distance, .time = ms});
    }
}

void landJump(World& w, EnemyUnit& boss) {
    // Undoes the sensor set at take-off, or the wizard would go on passing through walls.
    platform::physics().setSensor(boss, false);
    // The left cloud drifts from 30 to 80 left of the wizard, the right one from 25 to 75 on its
    // other side.
    dust(w, boss, kCloud, boss.x - 30, boss.y - 20, -1, 50, 500);
    dust(w, boss, kCloud, boss.x + 25, boss.y - 20, 1, 50, 500);
    shakeCamera(w, 300, 3);
    w.ctx.sounds.playSound("crash");
}

void jumpDust(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    platform::log("Jump starting");
    // Read once, at take-off, so a hero who moves during the 500 ms flight is not followed.
    auto hero = w.hero();
    bossPose(boss, "jump");
    // Through walls and the hero, down where he stood.
    platform::physics().setSensor(boss, true);
    // The flight may outlast the boss object, so the landing looks it up again instead of holding
    // it.
    std::weak_ptr<EnemyUnit> ref = boss.as<EnemyUnit>();
    platform::transitions().to(
        boss,
        {.x = hero->x, .y = hero->y, .time = 500, .onComplete = whileVisiting(w, [ref](World& w) {
                                                      auto b = ref.lock();
                                                      if (!b || b->isRemoved()) {
                                                          platform::log("Boss missing after jump");
                                                          return;
                                                      }
                                                      landJump(w, *b);
                                                  })});
    // The landing comes at 500 ms and its clouds last 1200, so the dust is still in the air when
    // the wizard is reset.
    bossResetAfter(w, boss, 1000, "wizard2");
}

void dustOrBalls(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    auto hero = w.hero();
    // Side and height are fixed as the pose starts and carried into the delayed step, so the
    // attack goes where the pose began even if the hero crosses over. A hero exactly level counts
    // as left, and as below.
    const double side = hero->x > boss.x ? 1 : -1;
    const bool up = hero->y < boss.y;
    if (heroToTheSide(boss, *hero)) {
        bossPose(boss, "attack_right");
        bossStep(w, boss, "wizard6", 350, [side](World& w, EnemyUnit& b) {
            // The start is taken from where the wizard is when the dust appears; only the
            // direction is remembered.
            dust(w, b, kRolling, b.x + 30 * side, b.y - 15, side, 250, 850);
            shakeCamera(w, 300, 2);
        });
    } else {
        bossPose(boss, "attack3_right");
        bossStep(
            w, boss, "wizard7", 300,
            [up](World& w, EnemyUnit& b) {
                w.ctx.sounds.playSound("ballBeam");
                // Turning the angles negative mirrors the fan upwards, as y grows downwards. Going
                // down, 90 degrees gives (0, 200) and 60 gives about (100, 173); going up, the
                // second number is negative.
                const double s = up ? -1 : 1;
                // Sent back, these balls pass through the wizard.
                for (const double degrees : {90.0, 120.0, 60.0}) {
                    magicBall(w, b, b.x, b.y - 45, s * degrees, 200, Revenge::none);
                }
                shakeCamera(w, 300, 2);
            },
            kShooting);
    }
    // Later than both delays above, 350 and 300 ms, so the attack is out before the pose is reset.
    bossResetAfter(w, boss, 500, "wizard8");
}

constexpr MoveEntry kMoves[] = {
    {M::bossWizardMagicRings, magicRings},
    {M::bossWizardJumpDust, jumpDust},
    {M::bossWizardDustOrBalls, dustOrBalls},
};

// The magic rings' `interval` is the balls' speed.
constexpr BossTurn kTurns[] = {
    {.k = kAnyCount,
     .phase = Phase::two,
     .windUp = {.delay = 100},
     .move = M::bossWizardMagicRings,
     .args = {.count = 2, .interval = 180},
     .hardArgs = MoveArgs{.count = 3, .interval = 130}},
    {.k = atLeast(5), .phase = Phase::one, .move = M::bossWizardJumpDust},
    {.k = at(4), .phase = Phase::one, .move = M::bossWizardDustOrBalls},
    {.k = at(3), .phase = Phase::one, .move = M::bossWizardJumpDust},
    {.k = between(1, 2), .phase = Phase::one, .move = M::bossWizardDustOrBalls},
};

}  // namespace

// Phase two has a single row that takes any count, so the counter matters only in phase one, where
// wrapAt follows the highest count named, 5. Winning also opens an area through unlockArea,
// besides the item.
extern const BossRow kWizardFight{.type = "wizard",
                                  .turns = kTurns,
                                  .wrapAt = 5,
                                  .wrapTo = 0,
                                  .phase2IgnoresCounter = true,
                                  .moves = kMoves,
                                  .reward = {.gates = {unlockArea}, .item = "sapphire"}};

}  // namespace game
