// The tarnished walks at the hero between its moves and leaps at him: a jump that lands beside
// him and fires two volleys of missiles, a jump that slams down where he stood, a spit of smoke
// when he stands to its side, and a wave of blasts running ahead of it.
#include "game/behaviour/attack_common.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_patterns.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/bosses/shared_moves.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using M = MoveId;

constexpr double kJumpMs = 500;
// How far above the landing point the boss waits. The last step of the jump puts it down by
// setting its y, without a fall in between.
constexpr double kAirHeight = 200;
constexpr const char* kShadow = "Characters/EnemyEffects/boneShadow.png";
// The step behind this guard reads the hero's position, so the hero check stays at its default
// here, while the missile guard below turns it off.
constexpr Guard kAfterJump{.bossAlive = true, .line = "Boss missing or dead after jump"};
constexpr Guard kMissileLaunch{
    .hero = false, .bossAlive = true, .line = "Boss missing or dead during missile launch"};

// Picked once, while the boss is in the air, then shared by the shadow, the boss's descent and the
// attack that follows, so that all three agree on the spot even if the hero walks on.
struct Landing {
    double x, y;
};

// The warning where the boss will come down; it goes at the landing, and at the latest when the
// landing was due, whatever became of the boss.
std::weak_ptr<platform::DisplayObject> landingShadow(World& w, const Landing& at) {
    // Without an effects layer there is no warning, but the jump goes on: the caller gets an empty
    // reference and its lock simply yields nothing.
    platform::Group* effects = layerOf(w, Layer::effects);
    if (!effects) return {};
    auto shadow = platform::newImageRect(*effects, kShadow, 26, 8);
    shadow->debugName = kShadow;
    shadow->x = at.x;
    shadow->y = at.y;
    shadow->alpha = 0;
    // Darkens over 500 ms, the shortest time the landing can take, so the shadow is at full
    // strength when the boss comes down.
    platform::transitions().to(*shadow, {.alpha = 0.9, .time = 500});
    removeAfterLife(w, *shadow, 600);
    return shadow;
}

using LandingAt = Landing (*)(const Hero& hero);
using OnLanding = void (*)(World& w, EnemyUnit& boss, const Landing& at);

// Up and out of sight for 500 ms, over the landing point (picked from where the hero then
// stands), and down 500 to 600 ms later.
void jump(World& w, EnemyUnit& boss, LandingAt pick, OnLanding landed, const Guard& landGuard) {
    bossPose(boss, "jump");
    w.ctx.sounds.playSound("tarnishedJump");
    // As a sensor the boss passes through things without pushing them. The landing step makes it
    // solid again, after it has been moved to its final place.
    platform::physics().setSensor(boss, true);
    // landGuard refers to a temporary in both callers, which is gone when this step runs 500 ms
    // later, so the lambda has to hold a copy. Capturing it by reference would leave it dangling.
    bossLater(
        w, boss, kJumpMs,
        [pick, landed, landGuard](World& w, EnemyUnit& b) {
            // The spot is chosen now and not at take-off, so running during the first 500 ms does
            // not shake the boss off; moving after the shadow appears does.
            const Landing at = pick(*w.hero());
            b.x = at.x;
            b.y = at.y - kAirHeight;
            auto shadow = landingShadow(w, at);
            bossStep(
                w, b, "tarnished1", 400 + platform::random(100, 200),
                [at, shadow, landed](World& w, EnemyUnit& b) {
                    bossPose(b, "slam");
                    w.ctx.sounds.playSound("explode");
                    b.y = at.y + 10;
                    platform::physics().setSensor(b, false);
                    // The shadow's own 600 ms removal may have come first, so the reference is
                    // tested before use.
                    if (auto s = shadow.lock(); s && !s->isRemoved()) s->removeSelf();
                    // Called last, so the attack starts from a boss that is already solid and in
                    // place.
                    landed(w, b, at);
                },
                landGuard);
        },
        kAfterJump);
}

void jumpMissiles(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    // Captures nothing, because jump takes plain function pointers and only a lambda without
    // captures converts to one. A hero at (400, 300) gives a landing at (530, 320); one at (1000,
    // 620) gives (870, 600), as the offsets flip from 950 across and 600 down.
    auto beside = [](const Hero& h) {
        return Landing{h.x >= 950 ? h.x - 130 : h.x + 130, h.y >= 600 ? h.y - 20 : h.y + 20};
    };
    // These delays count from the landing, not from the take-off: missiles at 300 and 1000 ms, and
    // the reset at 1400, after both.
    auto fire = [](World& w, EnemyUnit& b, const Landing&) {
        auto launch = [](World& w, EnemyUnit& b) { bossLaunchMissile(w, b); };
        bossStep(w, b, "tarnished2", 300, launch, kMissileLaunch);
        bossStep(w, b, "tarnished3", 1000, launch, kMissileLaunch);
        bossResetAfter(w, b, 1400, "tarnished5");
    };
    jump(w, boss, beside, fire,
         {.hero = false, .bossAlive = true, .line = "Boss missing or dead after landing"});
}

void jumpSlam(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    auto onHim = [](const Hero& h) { return Landing{h.x, h.y}; };
    auto slam = [](World& w, EnemyUnit& b, const Landing& at) {
        // Solid, so that it also shoves what it comes down on.
        auto box = unarmedBox(
            w, {.x = at.x, .y = at.y - 5, .width = 80, .height = 35, .layer = Layer::effects}, 550);
        // No box means no attack this time; the landing itself has already happened.
        if (!box) return;
        // The box comes without a body, so one of the same 80 by 35 size is added here before it
        // is set to hurt the hero. It is not made a sensor, which is what lets it push.
        platform::FixtureDef body = platform::FixtureDef::box(80, 35);
        body.density = 60;
        body.bounce = 0.1;
        platform::physics().addBody(*box, platform::BodyType::Dynamic, {body});
        hurtsHero(w, b, *box);
    };
    jump(w, boss, onHim, slam, {.hero = false, .bossAlive = true, .line = kAfterJump.line});
    // Counted from the take-off, since jump returns at once. The slowest landing is at 500 + 600 =
    // 1100 ms and its box lasts 550, ending at 1650, just before this reset. Lengthening either
    // means moving the reset too.
    bossResetAfter(w, boss, 1700, "tarnished3");
}

constexpr EffectSheet kSmoke{.path = "Characters/EnemyEffects/tarnishedSpit2.png",
                             .frameWidth = 124,
                             .frameHeight = 88,
                             .frames = 9,
                             .time = 600,
                             .sequence = "smoke"};

void spitOrMissile(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    // The smoke reaches only sideways, so a hero above or below gets a missile instead.
    if (!heroToTheSide(boss, *w.hero())) {
        bossLaunchMissile(w, boss);
        return;
    }
    bossPose(boss, "spit");
    bossStep(w, boss, "tarnished1", 300,
             [](World& w, EnemyUnit& b) {
                 // Worked out when the smoke appears, from where the boss is then. Facing right at
                 // (500, 400), the smoke is at (575, 370) and its hit box 10 lower, at (575, 380).
                 const double x = b.x + 75 * facingSign(b), y = b.y - 30;
                 if (auto smoke = playEffect(w, Layer::effects, kSmoke, x, y, 600)) {
                     // The sheet is drawn for the right-hand side, so it is mirrored for the left.
                     if (b.facing == Facing::left) smoke->xScale = -1;
                 }
                 w.ctx.sounds.playSound("growl");
                 bossHitBox(
                     w, b,
                     {.x = x, .y = y + 10, .width = 110, .height = 55, .layer = Layer::effects},
                     600);
             },
             {.hero = false, .bossAlive = true, .line = "Boss missing or dead for smoke spawn"});
    // The smoke starts at 300 ms and lasts 600, so it is over at 900, before the boss is reset.
    bossResetAfter(w, boss, 1100, "tarnished3");
}

// The record carries its own reset time and key, which is why beamWaveMove calls no bossResetAfter
// as the other timed moves do.
constexpr BeamWave kBeamWave{
    .count = 6,
    .span = 200,
    .front = {.x = 45, .y = -5, .width = 55, .height = 20, .layer = Layer::effects},
    .frontLife = 300,
    .blast = {.path = "Characters/EnemyEffects/tarnishedBeam.png",
              .frameWidth = 52,
              .frameHeight = 89,
              .frames = 7,
              .time = 700},
    .blastDy = -40,
    .blastLife = 600,
    .sound = "blast",
    .box = {.x = 2, .y = 8, .width = 14, .height = 70, .layer = Layer::effects},
    .boxLife = 300,
    .firstKey = "tarnished4",
    .nextKey = "tarnished3",
    .resetAt = 1000,
    .resetKey = "tarnished5",
};

void beamWaveMove(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    beamWave(w, boss, kBeamWave);
}

// Binds the move ids of this fight to their functions. The turns also use bossHeal and
// bossLaunchMissile, which are not bound by this table.
constexpr MoveEntry kMoves[] = {
    {M::bossTarnishedJumpMissiles, jumpMissiles},
    {M::bossTarnishedJumpSlam, jumpSlam},
    {M::bossTarnishedSpitOrMissile, spitOrMissile},
    {M::bossTarnishedBeamWave, beamWaveMove},
};

constexpr WindUp kBuff{.sequence = "buff", .sound = "swoosh", .delay = 600};
constexpr WindUp kStomp{.sequence = "stomp", .sound = "crash", .delay = 400};

// Order matters among the rows for six and up: in phase two the first two stop applying once
// healed and buffed are set, and the missile row has no condition, so it has to stay below them.
// At five in phase two a coin picks between the two jumps, and both sides need a row.
constexpr BossTurn kTurns[] = {
    {.k = atLeast(6),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .windUp = kBuff,
     .move = M::bossHeal},
    {.k = atLeast(6),
     .phase = Phase::two,
     .unless = BossFlag::buffed,
     .windUp = kBuff,
     .move = M::bossHeal,
     .then = markBuffed},
    {.k = atLeast(6), .move = M::bossLaunchMissile},
    {.k = at(5), .phase = Phase::two, .coin = Coin::heads, .move = M::bossTarnishedJumpMissiles},
    {.k = at(5), .phase = Phase::two, .coin = Coin::tails, .move = M::bossTarnishedJumpSlam},
    {.k = at(5), .phase = Phase::one, .move = M::bossTarnishedSpitOrMissile},
    {.k = at(4), .phase = Phase::two, .windUp = kStomp, .move = M::bossTarnishedBeamWave},
    {.k = at(4), .phase = Phase::one, .move = M::bossTarnishedSpitOrMissile},
    {.k = at(3), .phase = Phase::two, .move = M::bossTarnishedJumpSlam},
    {.k = at(3), .phase = Phase::one, .move = M::bossTarnishedSpitOrMissile},
    {.k = at(2), .windUp = kStomp, .move = M::bossTarnishedBeamWave},
    {.k = at(1), .phase = Phase::two, .move = M::bossTarnishedJumpMissiles},
    {.k = at(1), .phase = Phase::one, .move = M::bossLaunchMissile},
};

}  // namespace

// A const at namespace scope is private to its file unless declared extern, so the keyword is what
// lets other files link to this row. wrapAt has to keep step with the highest count named in
// kTurns, here 6.
extern const BossRow kTarnishedFight{.type = "tarnished",
                                     .turns = kTurns,
                                     .wrapAt = 6,
                                     .wrapTo = 0,
                                     .moves = kMoves,
                                     .reward = {.item = "opal"}};

}  // namespace game
