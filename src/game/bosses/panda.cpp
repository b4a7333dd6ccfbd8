// The panda stands where it is placed, facing left, and its turns leave its pose alone: only the
// first of a cycle puts it into the attack state, and none winds up. It sprays magic balls,
// rains bombs on arcs round the hero, punches him when he is close and sends fireworks at him
// when he is not; in phase 2 it shields itself once, and from then on only its own balls, sent
// back by the sword, hurt it.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "game/behaviour/attack_common.hpp"
#include "game/bosses/arc.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using M = MoveId;

// Both ranged moves check this again when their wind-up ends, so a panda that dies or starts to
// leave during those 300 ms fires nothing.
constexpr Guard kShooting{.bossAlive = true, .notLeaving = true};
constexpr const char* kMagicBall = "Characters/EnemyEffects/magicBall.png";

struct Tint {
    float r, g, b;
};
// Pale blue tells the player that the sword cannot return the ball: sprayBall and burst pass it
// only together with smackable = false. Orange is mere variety, and such a ball can be sent back.
constexpr Tint kPaleBlue{0.6F, 0.85F, 0.92F};
constexpr Tint kOrange{0.95F, 0.6F, 0.2F};

// ---- Shield

constexpr EffectSheet kShield{.path = "Characters/EnemyEffects/pandaShield.png",
                              .frameWidth = 66,
                              .frameHeight = 44,
                              .frames = 12,
                              .time = 1200,
                              .sequence = "shield",
                              .loops = 0};

// Runs 500 ms after shieldMove starts the cast. The sprite is placed once, at the boss's position
// of that moment, and is not moved afterwards, which suits a boss that stays where it was put.
void raiseShield(World& w, EnemyUnit& boss) {
    auto shield = playEffect(w, Layer::effects, kShield, boss.x, boss.y, 0);
    if (!shield) return;
    shield->anchorY = 0.9;
    w.ctx.sounds.playSound("shield");
    // The shield lasts the boss's life: its watcher takes it down at the boss's death, and goes
    // with it and with the screen.
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    // Both captures are weak, so the watcher keeps neither the boss nor the shield alive.
    std::weak_ptr<platform::DisplayObject> ref = shield;
    watchEachFrame(w, *shield, [owner, ref](World&) {
        auto b = owner.lock();
        // True for as long as the boss is there and alive. After that the shield is taken down,
        // unless something else has already removed it, and false ends the watch.
        if (b && !b->isRemoved() && !b->isDead) return true;
        if (auto s = ref.lock(); s && !s->isRemoved()) s->removeSelf();
        return false;
    });
    bossPose(boss, "idle");
}

void shieldMove(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    bossPose(boss, "cast");
    // Set when the cast begins, not when the shield appears 500 ms later. The rows of kTurns tell
    // the shield from the fireworks by this state, so the next turn that could raise a shield
    // picks fireworks instead.
    boss.shielded = true;
    bossStep(w, boss, "panda1", 500, raiseShield);
}

// ---- Balls

// A magic ball the sword can send back unless it came pale blue.
void magicBall(World& w, EnemyUnit& boss, double x, double y, double degrees, double speed,
               double size, bool smackable, const Tint* tint) {
    // Only the picture is turned towards the hero; the flight follows the degrees passed in. The
    // hero must be present, since he is dereferenced here.
    const Aim look = aimAtHero(*w.hero(), x, y, 1);
    // 0 degrees flies right, 90 down and 180 left, as y grows downwards. At 180 with speed 300, vx
    // is -300 and vy about 0.
    const double rad = degrees * std::numbers::pi / 180;
    // The body's radius follows from the size: the spray's balls of 14 get 8, the burst's of 11
    // get 5.5. For smackableAfter, 0 lets the sword return the ball from the start, and -1 stands
    // for never.
    auto ball = launchBossShot(w, boss,
                               {.image = kMagicBall,
                                .width = size,
                                .height = size,
                                .x = x,
                                .y = y,
                                .vx = speed * std::cos(rad),
                                .vy = speed * std::sin(rad),
                                .rotation = look.degrees,
                                .layer = Layer::effects,
                                .bodyRadius = size > 12 ? 8 : 5.5,
                                .smackableAfter = smackable ? 0.0 : -1.0,
                                .lifetime = 1500,
                                .afterHit = AfterHit::stays});
    // A null tint leaves the image in its own colours.
    if (ball && tint) ball->setFillColor(tint->r, tint->g, tint->b);
}

void sprayBall(World& w, EnemyUnit& boss, double x, double y) {
    w.ctx.sounds.playSound("spit");
    // One draw settles both the colour and whether the sword can return the ball, so the two
    // cannot disagree. About half the balls come pale.
    const bool pale = platform::random(0, 1) == 1;
    // The angle lies between 115 and 245, a fan opening to the left. A draw of 65 gives 115
    // degrees, so vx is about -127 and vy about 272: down and to the left.
    magicBall(w, boss, x, y, 180 - platform::random(-65, 65), 300, 14, !pale,
              pale ? &kPaleBlue : nullptr);
}

void magicSpray(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    boss.facing = Facing::left;
    // The random wait of up to 250 ms comes before the pose, so the start of the spray varies
    // while the 300 ms between pose and first ball stays the same warning for the player.
    bossStep(w, boss, "panda7", platform::random(0, 250), [](World& w, EnemyUnit& b) {
        bossPose(b, "shoot");
        bossStep(
            w, b, "panda2", 300,
            [](World& w, EnemyUnit& b) {
                // The starting point is fixed once for the whole spray, and the steps below carry
                // copies of it.
                const double x = b.x - 30, y = b.y - 3;
                for (int i = 1; i <= 9; ++i) {
                    // The balls are due at 0, 90 and so on up to 720 ms. Each has its own guard,
                    // so the boss's death stops those not yet thrown.
                    bossStep(w, b, "panda5", (i - 1) * 90.0,
                             [x, y](World& w, EnemyUnit& b) { sprayBall(w, b, x, y); },
                             {.bossAlive = true, .line = nullptr});
                }
                // Counted from the same moment as the balls: the seventh is due at 540 ms, before
                // this, the eighth and ninth at 630 and 720, after it.
                bossIdleAfter(w, b, 600, "panda6");
            },
            kShooting);
    });
}

// ---- Fireworks

constexpr EffectSheet kFireworks{.path = "Characters/EnemyEffects/fireWorks.png",
                                 .frameWidth = 139,
                                 .frameHeight = 33,
                                 .frames = 16,
                                 .time = 1200,
                                 .sequence = "fireworks"};
// The taller wave belongs to the far branch of punchOrFireworks; the fireworks move uses the sheet
// above.
constexpr EffectSheet kWave{.path = "Characters/EnemyEffects/fireWorks2.png",
                            .frameWidth = 139,
                            .frameHeight = 58,
                            .frames = 16,
                            .time = 1200,
                            .sequence = "fireworks"};

// Eight balls round the point; a third of them pale blue and not to be sent back.
void burst(World& w, EnemyUnit& boss, double x, double y) {
    for (int i = 0; i < 8; ++i) {
        // Drawn afresh for each ball: 0 is pale blue and cannot be returned, 1 is orange, 2 keeps
        // the image's colours. A burst may therefore hold any number of pale ones, a third being
        // only the average.
        const int draw = platform::random(0, 2);
        magicBall(w, boss, x, y, 45.0 * i, 200, 11, draw != 0,
                  draw == 0   ? &kPaleBlue
                  : draw == 1 ? &kOrange
                              : nullptr);
    }
}

// A mirrored sprite drifting left, and its hurting box travelling farther left beside it.
void driftLeft(World& w, EnemyUnit& boss, const EffectSheet& look, double x, double y, double drift,
               double yScale, double driftMs, const BossBox& box, double travel, double life,
               AfterHit after, const Knock& knock = {}) {
    // The picture and the box are made and moved independently, so if one cannot be made the other
    // still runs.
    if (auto sprite = playEffect(w, Layer::effects, look, x, y, life)) {
        sprite->xScale = -1;
        platform::transitions().to(*sprite, {.x = x - drift, .yScale = yScale, .time = driftMs});
    }
    // The box travels for its whole life, so it is still moving when it goes. In the fireworks
    // move it runs from 150 to 300 left of the boss in 900 ms, while the picture drifts from 100
    // to 175.
    if (auto hit = bossHitBox(w, boss, box, life, knock, after)) {
        platform::transitions().to(*hit, {.x = box.x - travel, .time = life});
    }
}

void fireworks(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    boss.facing = Facing::left;
    bossPose(boss, "shoot");
    w.ctx.sounds.playSound("cannon");
    bossStep(
        w, boss, "panda1", 300,
        [](World& w, EnemyUnit& b) {
            const double x = b.x, y = b.y;
            w.ctx.sounds.playSound("fireworks");
            driftLeft(
                w, b, kFireworks, x - 100, y - 10, 75, 1, 900,
                {.x = x - 150, .y = y - 10, .width = 70, .height = 30, .layer = Layer::effects},
                150, 900, AfterHit::stays);
            // The middle burst falls between 129 and 100 left of the boss, so at the highest draw
            // it shares the first one's point.
            const std::array<platform::Point, 3> at = {
                {{x - 100, y}, {x - 130 + platform::random(1, 30), y}, {x - 200, y}}};
            const char* keys[] = {"panda3", "panda4", "panda5"};
            for (int i = 0; i < 3; ++i) {
                // Copied into each step, because the array is gone by the time the bursts come.
                const platform::Point p = at[i];
                // Bursts already on their way still come after the boss has fallen.
                bossStep(w, b, keys[i], 100 + 200 * i + platform::random(10, 90),
                         [p](World& w, EnemyUnit& b) { burst(w, b, p.x, p.y); }, {.line = nullptr});
            }
        },
        kShooting);
    // Counted from the start of the move, not from the shot. The last burst is due at 300 + 100 +
    // 400 + 90 = 890 ms at the latest, so all three come before the idle pose.
    bossIdleAfter(w, boss, 900, "panda6");
}

// ---- Punch or fireworks

void punchOrFireworks(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    boss.facing = Facing::left;
    // The probe looks at a 70 by 70 area offset 50 to the left and 10 up, and its answer picks the
    // branch: the punch when the hero is in it, the wave when he is not.
    probeAhead(
        w, boss,
        {.dx = -50,
         .dy = -10,
         .width = 70,
         .height = 70,
         .notice = Notice::any,
         .layer = Layer::effects},
        "panda1",
        [](World& w, EnemyUnit& b, bool close) {
            if (close) {
                bossPose(b, "attack");
                w.ctx.sounds.playSound("punch");
                // It starts behind the boss's middle and swings out to the left; it throws the
                // hero, then hurts him, once at most.
                bossStep(w, b, "panda2", 200, [](World& w, EnemyUnit& b) {
                    auto box = bossHitBox(w, b,
                                          {.x = b.x + 20,
                                           .y = b.y - 10,
                                           .width = 70,
                                           .height = 80,
                                           .layer = Layer::effects},
                                          500, {.hurl = Throw::wayBack3, .beforeBlow = true},
                                          AfterHit::spent);
                    if (!box) return;
                    box->xScale = -1;
                    // The swing takes 80 of the box's 500 ms; for the rest it waits at its far
                    // end. With the boss at 400 it goes from 420 to 340.
                    platform::transitions().to(*box, {.x = box->x - 80, .time = 80});
                });
                return;
            }
            // The wave keeps its box for 800 ms, but its picture stops drifting after 730, having
            // grown to 1.2 times its height.
            bossPose(b, "shoot");
            w.ctx.sounds.playSound("cannon");
            bossStep(
                w, b, "panda4", 300,
                [](World& w, EnemyUnit& b) {
                    driftLeft(w, b, kWave, b.x - 60, b.y - 10, 99, 1.2, 730,
                              {.x = b.x - 10,
                               .y = b.y - 10,
                               .width = 70,
                               .height = 55,
                               .layer = Layer::effects},
                              200, 800, AfterHit::spent, {.beforeBlow = true});
                },
                {.hero = false, .bossAlive = true, .line = "Boss missing or dead for fireworks"});
        },
        {.hero = false, .bossAlive = true, .line = "Boss missing or dead for attack"});
    bossIdleAfter(w, boss, 600, "panda5");
}

// ---- Bomb rain

void bombRain(World& w, EnemyUnit& boss, const MoveArgs& args);

// Ties the ids used in kTurns to the functions above; a move named in a turn needs its entry here.
// bombRain is declared ahead because its body comes after the tables.
constexpr MoveEntry kMoves[] = {
    {M::bossPandaShield, shieldMove},
    {M::bossPandaFireworks, fireworks},
    {M::bossPandaMagicSpray, magicSpray},
    {M::bossPandaBombRain, bombRain},
    {M::bossPandaPunchOrFireworks, punchOrFireworks},
};

constexpr WindUp kStill{.state = AttackState::none};
constexpr WindUp kStateOnly{.state = AttackState::stateOnly};

// For a counter of 1 or more, exactly one row fits each mix of phase and shield. In phase 2 the
// turns at 2 and at 5 come as pairs: if the shield goes up at 2, the turn at 5 is fireworks. A new
// row must keep the rows from overlapping or leaving a gap.
constexpr BossTurn kTurns[] = {
    {.k = atLeast(5),
     .phase = Phase::two,
     .unless = BossFlag::shielded,
     .windUp = kStill,
     .move = M::bossPandaShield},
    {.k = atLeast(5),
     .phase = Phase::two,
     .when = BossFlag::shielded,
     .windUp = kStill,
     .move = M::bossPandaFireworks},
    {.k = atLeast(5), .phase = Phase::one, .windUp = kStill, .move = M::bossPandaMagicSpray},
    {.k = at(4),
     .phase = Phase::two,
     .windUp = kStill,
     .move = M::bossPandaBombRain,
     .args = {.count = 5}},
    {.k = at(4),
     .phase = Phase::one,
     .windUp = kStill,
     .move = M::bossPandaBombRain,
     .args = {.count = 3}},
    {.k = at(3), .phase = Phase::two, .windUp = kStill, .move = M::bossPandaMagicSpray},
    {.k = at(3), .phase = Phase::one, .windUp = kStill, .move = M::bossPandaPunchOrFireworks},
    {.k = at(2),
     .phase = Phase::two,
     .unless = BossFlag::shielded,
     .windUp = kStill,
     .move = M::bossPandaShield},
    {.k = at(2),
     .phase = Phase::two,
     .when = BossFlag::shielded,
     .windUp = kStill,
     .move = M::bossPandaFireworks},
    {.k = at(2), .phase = Phase::one, .windUp = kStill, .move = M::bossPandaPunchOrFireworks},
    {.k = at(1), .phase = Phase::two, .windUp = kStateOnly, .move = M::bossPandaMagicSpray},
    {.k = at(1), .phase = Phase::one, .windUp = kStateOnly, .move = M::bossPandaPunchOrFireworks},
};

// ---- Bomb rain

constexpr EffectSheet kBombTick{.path = "Characters/EnemyEffects/heroBomb.png",
                                .frameWidth = 139,
                                .frameHeight = 53,
                                .frames = 13,
                                .time = 200};
// Offsets from the hero, one of them his own spot. The six entries match the clamp and the shuffle
// in bombRain, so all three must change together.
constexpr std::array<platform::Point, 6> kAroundHero = {
    {{-20, -20}, {0, 0}, {50, -10}, {-40, 30}, {40, 20}, {20, 30}}};
constexpr double kBombFromBelow = 10, kBombRise = 100;
constexpr int kBombSteps = 45;

// Shared by the landing and the contact listener. The listener owns it, and so the flight too;
// exploded makes sure the bomb bursts once, whichever of them ends the flight.
struct Bomb {
    std::shared_ptr<ArcFlight> flight;
    bool exploded = false;
};

void explodeBomb(World& w, EnemyUnit& boss, const std::weak_ptr<platform::Sprite>& ref,
                 const std::weak_ptr<platform::DisplayObject>& shadowRef,
                 const std::shared_ptr<Bomb>& state, int j) {
    auto bomb = ref.lock();
    // Leaves quietly when the bomb has already burst or its sprite is gone, so a second call does
    // no harm.
    if (state->exploded || !bomb || bomb->isRemoved()) return;
    state->exploded = true;
    bomb->setSequence("explode");
    bomb->play();
    w.ctx.sounds.playSound("explode");
    // Each part goes at its own time, whatever became of the boss.
    removeAfterLife(w, *bomb, 800);
    if (auto s = shadowRef.lock(); s && !s->isRemoved()) removeAfterLife(w, *s, 400);
    // The box hurts nobody until it is armed 100 ms later, and it goes at 400, which leaves about
    // 300 ms in which the blast can hit.
    auto box = unarmedBox(w, {.x = bomb->x, .y = bomb->y - 25, .width = 120, .height = 60}, 400);
    if (!box) return;
    std::weak_ptr<platform::DisplayObject> boxRef = box;
    bossStep(
        w, boss, "scavenger_" + std::to_string(j), 100,
        [boxRef](World& w, EnemyUnit& b) {
            if (auto bx = boxRef.lock()) armHitBox(w, b, *bx, {}, AfterHit::goes);
        },
        kNoGuard);
}

void throwBomb(World& w, EnemyUnit& boss, platform::Point target, int j) {
    platform::Group* world = layerOf(w, Layer::world);
    if (!world) return;
    const double bx = boss.x, by = boss.y + kBombFromBelow;
    auto shadow = platform::newCircle(*world, bx, by, 10);
    shadow->debugName = "pandaBombShadow";
    shadow->setFillColor(0, 0, 0);
    shadow->alpha = 0.5;
    shadow->xScale = shadow->yScale = 0.5;
    // 13 frames of 139 make the sheet's width of 1807. The first two tick, and the other eleven, 3
    // to 13, are the explosion, whose 800 ms match the life explodeBomb gives the sprite.
    auto sheet = platform::newImageSheet(kBombTick.path, {.frameWidth = 139,
                                                          .frameHeight = 53,
                                                          .numFrames = 13,
                                                          .sheetContentWidth = 1807,
                                                          .sheetContentHeight = 53});
    auto bomb = platform::newSprite(
        *world, sheet,
        {{.name = "tick", .start = 1, .count = 2, .time = 200},
         {.name = "explode", .start = 3, .count = 11, .time = 800, .loopCount = 1}});
    bomb->debugName = kBombTick.path;
    bomb->x = bx;
    bomb->y = by;
    bomb->setSequence("tick");
    bomb->play();
    // Its box sits 16 above its feet: made before the bomb stands on its anchor.
    platform::FixtureDef body = platform::FixtureDef::box(20, 20, 0, -16);
    // A sensor reports the touch without pushing the hero or being stopped by him.
    body.isSensor = true;
    platform::physics().addBody(*bomb, platform::BodyType::Dynamic, {body});
    bomb->anchorY = 0.9;

    auto state = std::make_shared<Bomb>();
    std::weak_ptr<platform::Sprite> ref = bomb;
    std::weak_ptr<platform::DisplayObject> shadowRef = shadow;
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    // The flight holds its landing, and the bomb's listener holds the flight: the landing holds
    // the bomb's state weakly, so that nothing holds itself.
    std::weak_ptr<Bomb> stateRef = state;
    // With the boss or the state gone, the landing does nothing, and the timed removal below
    // clears the bomb.
    auto explode = [owner, ref, shadowRef, stateRef, j](World& w) {
        auto b = owner.lock();
        auto s = stateRef.lock();
        if (b && s) explodeBomb(w, *b, ref, shadowRef, s, j);
    };
    w.ctx.sounds.playSound("throwRock");
    state->flight = throwOnArc(
        w, *bomb, shadow.get(),
        {.from = {bx, by}, .to = target, .rise = kBombRise, .steps = kBombSteps}, explode);
    // Met in the air, it bursts where it is.
    onContactBegan(w, *bomb, [owner, state](World& w, const platform::CollisionEvent& e) {
        auto b = owner.lock();
        if (!heroHitBy(b.get(), e) || !state->flight) return;
        // The burst is not started here: ending the flight brings on its landing, which calls
        // explodeBomb, so both ways of ending share one path.
        endArc(w, *state->flight);
    });
    // A bomb whose thrower is gone still ends: at the latest when a full flight would be over.
    removeAfterLife(w, *bomb, 2000);
    removeAfterLife(w, *shadow, 2000);
}

void bombRain(World& w, EnemyUnit& boss, const MoveArgs& args) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    // There are only six targets, so a count outside 1 to 6 is brought into that range; the table
    // asks for 3 or 5.
    const int count = std::clamp(args.count, 1, 6);
    auto hero = w.hero();
    std::array<platform::Point, 6> targets{};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Taken when the move starts, 200 ms before the throws, so the bombs go where the hero was
        // and he can walk out from under them.
        targets[i] = {hero->x + kAroundHero[i].x, hero->y + kAroundHero[i].y};
    }
    // A Fisher-Yates shuffle: each pass swaps the last unsettled place with a random one up to and
    // including itself. With i at 6 and a draw of 2, entries 5 and 1 change places. The bombs then
    // take the first count entries, so no two share an offset.
    for (int i = 6; i >= 2; --i) std::swap(targets[i - 1], targets[platform::random(1, i) - 1]);
    bossPose(boss, "attack", true);
    for (int j = 1; j <= count; ++j) {
        const platform::Point target = targets[j - 1];
        // The bombs all leave at the same 200 ms mark; only their targets spread them out.
        bossStep(
            w, boss, "scavenger5_" + std::to_string(j), 200,
            [target, j](World& w, EnemyUnit& b) { throwBomb(w, b, target, j); },
            {.hero = false, .bossAlive = true, .line = "Boss missing or dead for projectile shot"});
    }
    bossResetAfter(w, boss, 700, "scavenger6");
}

}  // namespace

// The extern is needed because a const at namespace scope is otherwise private to its source file.
// wrapAt goes with the atLeast(5) rows of kTurns: a longer cycle means changing both.
extern const BossRow kPandaFight{.type = "panda",
                                 .turns = kTurns,
                                 .wrapAt = 5,
                                 .wrapTo = 0,
                                 .moves = kMoves,
                                 .reward = {.gates = {unlockArea2}, .item = "ruby"}};

}  // namespace game
