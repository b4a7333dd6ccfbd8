// The blood king, a story boss that teleports and slashes. In phase 2, at the first wrap of its
// counter it heals, at the second it buffs and teleports beside the hero, playing the half-way
// scene; its wind-ups are silent.
#include <cmath>
#include <memory>
#include <string>

#include "game/behaviour/attack_common.hpp"
#include "game/bosses/boss_motion.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/bosses/boss_story.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/core/world_object.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

using M = MoveId;

// Every move but the buff refuses a king past his first fall.
constexpr Guard kStart{.notFallen = true};

// The hero's x in the king's arena beyond which the buff teleport puts him on the hero's left.
constexpr double kTeleportSideAt = 1350;

// Ahead of the king: +x facing right, -x otherwise.
double ahead(const EnemyUnit& boss) {
    // Up and down count as left here: whatever is not Facing::right gives -1.
    return boss.facing == Facing::right ? 1 : -1;
}

// A box of the king's blows; mirrored with him when he faces left.
std::shared_ptr<platform::DisplayObject> kingBox(World& w, EnemyUnit& boss, const BossBox& box,
                                                 double life, bool armed = true) {
    // An unarmed box is only put in place; it starts to hurt when `armHitBox` is called on it, as
    // `sideSlash` does after its delay.
    auto obj = armed ? bossHitBox(w, boss, box, life) : unarmedBox(w, box, life);
    if (obj) {
        obj->debugName = "bloodKingBox";
        if (boss.facing == Facing::left) obj->xScale = -1;
    }
    return obj;
}

// ---- Buff and teleport

void bossBloodKingBuffTeleport(World& w, EnemyUnit& boss, const MoveArgs&) {
    // Past his first fall he takes no buff: he must still fall to his final blow.
    if (!guardHolds(w, boss, {.notFallen = true})) return;
    auto hero = w.hero();
    // From here on the turn row marked `unless = BossFlag::buffed` fails, so later wraps in phase
    // 2 fall through to the dash slash.
    boss.bossState.alreadyBuffed = true;
    // A tenth of his full health, rounded down to whole points: a maximum of 1255 gives 125.
    enemyHeal(w, boss, std::floor(0.1 * boss.maxHealth));
    w.ctx.sounds.playSound("buff");
    // A hero at 1350 still gets the king on his right, at 1500 and mirrored to look at him; at
    // 1351 the king lands on his left, at 1201, unmirrored.
    const bool onHisRight = hero->x <= kTeleportSideAt;
    boss.x = hero->x + (onHisRight ? 150 : -150);
    boss.y = hero->y;
    boss.xScale = onHisRight ? -1 : 1;
    bossPose(boss, "teleUp");
    bossStep(
        w, boss, "empero10", 500,
        [](World& w, EnemyUnit& b) {
            // A story counter already at 3 or more skips the mark and the scene, but the reset and
            // the idle pose follow either way.
            if (storyCounter(w, b) <= 2) {
                markStoryHalfway(w, b);
                playStoryScene(w, b, "scenarioBloodKing2");
            }
            bossReset(w, b);
            bossPose(b, "idle");
        },
        kNoGuard);
}

// ---- Teleport strike

void bossBloodKingTeleportStrike(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStart)) return;
    auto hero = w.hero();
    bossPose(boss, "teleUp");
    // Beside the hero on the side of the king's home.
    const bool heroLeftOfHome = hero->x < boss.initialX;
    // With home at 1000 and the hero at 900 he lands at 935 facing left, so the blow's box, 35
    // ahead of him, is centred on 900, where the hero stood. A hero exactly at home counts as not
    // left of it, and gets the king on his left.
    boss.x = hero->x + (heroLeftOfHome ? 35 : -35);
    boss.y = hero->y;
    boss.facing = heroLeftOfHome ? Facing::left : Facing::right;
    // Two steps of 300 ms put the blow 600 ms after the teleport. Its box is placed from the
    // king's own position, so a hero who has walked off by then can escape it.
    bossStep(w, boss, "bloodKing1", 300,
             [](World& w, EnemyUnit& b) {
                 bossPose(b, "bloodAttack");
                 w.ctx.sounds.playSound("bloodAttack");
                 bossStep(
                     w, b, "bloodKing2", 300,
                     [](World& w, EnemyUnit& b) {
                         kingBox(w, b,
                                 {.x = b.x + ahead(b) * 35,
                                  .y = b.y - 15,
                                  .width = 100,
                                  .height = 40,
                                  .layer = Layer::effects},
                                 500);
                     },
                     kNoGuard);
             },
             {.hero = false, .bossAlive = true, .line = "Boss missing or dead after teleport"});
    // Booked at once beside the steps, not after them: 300 + 300 ms to the blow and 500 ms of box
    // make the 1100.
    bossResetAfter(w, boss, 1100, "bloodKing4");
}

// ---- Dash slash

void bossBloodKingDashSlash(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStart)) return;
    bossPose(boss, "slash");
    w.ctx.sounds.playSound("dash");
    // The side he looked at as the dash began, whatever way the dash goes.
    const double side = boss.xScale < 0 ? -1 : 1;
    auto hero = w.hero();
    // The target is where the hero stands now; the glide does not follow him. `side` is copied
    // into the task because it must keep its value from before the dash.
    glideTo(w, boss, hero->x, hero->y, 250, [side](World& w, EnemyUnit& b) {
        if (!guardHolds(w, b,
                        {.hero = false,
                         .bossAlive = true,
                         .heroAlive = true,
                         .line = "Boss missing or dead after dash"})) {
            return;
        }
        w.ctx.sounds.playSound("bloodShadow1");
        // Raised with the slash's box and lowered after 300 ms, the life of that box. The step
        // that lowers it has no guard, so that no failed condition leaves it set. Dash and slash
        // take 250 + 300 = 550 ms, within the 650 of the reset.
        b.isInvinsible = true;
        bossHitBox(w, b,
                   {.x = b.x + side * 30,
                    .y = b.y - 5,
                    .width = 70,
                    .height = 30,
                    .layer = Layer::effects},
                   300);
        bossStep(
            w, b, "bloodKing1", 300, [](World&, EnemyUnit& b) { b.isInvinsible = false; },
            kNoGuard);
    });
    bossResetAfter(w, boss, 650, "bloodKing3");
}

// ---- Shadow slash

const SheetLook kBloodShadow{"Characters/EnemyEffects/bloodShadow.png", 154, 83, 32, 2926, 166};

// The picture and the box both start now and last 900 ms, but the box is harmless for the first
// 400, which leaves 500 ms in which it can hit. The picture uses frames 1 to 19 of the sheet; the
// leap has the rest, 20 to 32.
void sideSlash(World& w, EnemyUnit& boss) {
    if (auto s =
            sheetSprite(w, Layer::effects, kBloodShadow,
                        {{.name = "slash", .start = 1, .count = 19, .time = 900, .loopCount = 1}},
                        boss.x, boss.y, 900)) {
        s->anchorX = 0.2;
        s->anchorY = 0.94;
        s->alpha = 0.7;
        if (boss.facing == Facing::left) s->xScale = -1;
    }
    w.ctx.sounds.playSound("bloodShadow2");
    auto box = kingBox(w, boss,
                       {.x = boss.x + ahead(boss) * 50,
                        .y = boss.y - 7,
                        .width = 90,
                        .height = 18,
                        .layer = Layer::effects},
                       900, false);
    if (!box) return;
    // Held weakly, so the waiting step does not keep the box alive; if it has gone before the 400
    // ms are up, nothing is armed.
    std::weak_ptr<platform::DisplayObject> ref = box;
    bossStep(
        w, boss, "bloodKing2", 400,
        [ref](World& w, EnemyUnit& b) {
            if (auto box = ref.lock()) armHitBox(w, b, *box);
        },
        kNoGuard);
}

// The spot is fixed here, 12 below the hero's position, and both the warning and the leap use it,
// so the hero has 300 ms to step off it. The shadow's 800 ms cover that wait and the 500 ms of the
// box.
void leapSlash(World& w, EnemyUnit& boss) {
    auto hero = w.hero();
    const double x = hero->x, y = hero->y + 12;
    // The warning lasts until the leap's box goes, or its own end if no leap comes.
    auto shadow = warningShadow(w, Layer::effects, x, y, 0.9, 300, 800);
    std::weak_ptr<platform::DisplayObject> shadowRef = shadow;
    bossStep(w, boss, "bloodKing4", 300, [x, y, shadowRef](World& w, EnemyUnit& b) {
        if (auto s = sheetSprite(
                w, Layer::effects, kBloodShadow,
                {{.name = "jump", .start = 20, .count = 13, .time = 900, .loopCount = 1}}, x, y,
                900)) {
            s->anchorX = 0.7;
            s->anchorY = 0.94;
            s->alpha = 0.7;
        }
        w.ctx.sounds.playSound("bloodShadow1");
        // With `anchorY` at 1 the box stands on the spot instead of being centred on it: for y =
        // 412 it reaches from 337 down to 412.
        kingBox(w, b,
                {.x = x, .y = y, .width = 18, .height = 75, .anchorY = 1, .layer = Layer::effects},
                500);
        if (auto s = shadowRef.lock(); s && !s->isRemoved()) removeAfterLife(w, *s, 500);
    });
}

void bossBloodKingShadowSlash(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStart)) return;
    // The choice is made before the 300 ms of charging and is not made again if the hero moves
    // meanwhile; only the leap's target is read later, as `leapSlash` starts.
    const bool side = heroToTheSide(boss, *w.hero());
    bossPose(boss, "charge");
    w.ctx.sounds.playSound("summon");
    bossStep(w, boss, "bloodKing1", 300, side ? sideSlash : leapSlash,
             {.bossAlive = true, .line = "Boss missing or dead for attack"});
    bossResetAfter(w, boss, 1000, "bloodKing6");
}

// ---- Geysers

// A geyser: sorted in depth with the characters.
struct Geyser : platform::Sprite, WorldObject {
    using Sprite::Sprite;
};

const SheetLook kBloodUp{"Characters/EnemyEffects/bloodUp.png", 140, 47, 17};

// Asked before the warning and again before the blast, since he may die or fall in between. A
// first fall stops the geysers even if `isDead` is not set.
bool kingStands(const EnemyUnit& boss) {
    return !boss.isRemoved() && !boss.isDead && !boss.bossState.hasFallenOnce();
}

void geyserAt(World& w, EnemyUnit& boss, double x, double y) {
    if (!kingStands(boss)) {
        platform::log("Boss missing or dead for beam spawn");
        return;
    }
    auto shadow = warningShadow(w, Layer::effects, x, y + 12, 0.9, 300, 1300);
    // No warning, no geyser: the blast is not booked unless its shadow could be shown.
    if (!shadow) return;
    std::weak_ptr<platform::DisplayObject> shadowRef = shadow;
    bossLater(
        w, boss, 300,
        [shadowRef, x, y](World& w, EnemyUnit& b) {
            auto shadow = shadowRef.lock();
            if (!kingStands(b)) {
                // The shadow would otherwise stay for the rest of its 1300 ms, warning of a blast
                // that is not coming.
                if (shadow) shadow->removeSelf();
                return;
            }
            if (auto g = sheetSprite<Geyser>(
                    w, Layer::world, kBloodUp,
                    {{.name = "blast", .count = 17, .time = 1000, .loopCount = 1}}, x, y + 12,
                    1000)) {
                setCategory(*g, Category::effect);
                g->isMapObject = true;
                g->anchorX = 0.43;
                g->anchorY = 1;
            }
            if (shadow) removeAfterLife(w, *shadow, 1000);
            w.ctx.sounds.playSound("bloodDrop");
            // The box shares the picture's anchors, so both stand on y + 12. It goes after 600 ms
            // while the picture plays for 1000, so the last 400 ms of the blast do not hit.
            bossHitBox(
                w, b,
                {.x = x - 3, .y = y + 12, .width = 25, .height = 35, .anchorX = 0.43, .anchorY = 1},
                600);
        },
        kNoGuard);
}

// Shared by the steps of one run, so that each counts on from the one before; a new move makes its
// own.
struct GeyserRun {
    int wanted, done = 0;
};

// One link of the chain: it reads the hero's position afresh, so each geyser rises where he stands
// at that moment, then books the next link 700 ms on. With `wanted` at 2, the first call leaves
// `done` at 1 and books another; the second makes it 2 and the chain ends.
void geyserStep(World& w, EnemyUnit& boss, const std::shared_ptr<GeyserRun>& run) {
    auto hero = w.hero();
    if (!kingStands(boss) || !hero) {
        platform::log("Beam up sequence stopped: count=", run->done);
        return;
    }
    shakeCamera(w, 200, 2);
    ++run->done;
    geyserAt(w, boss, hero->x, hero->y);
    if (run->done < run->wanted) {
        bossStep(
            w, boss, "bloodKing4", 700, [run](World& w, EnemyUnit& b) { geyserStep(w, b, run); },
            kNoGuard);
    }
}

void bossBloodKingGeysers(World& w, EnemyUnit& boss, const MoveArgs& args) {
    if (!guardHolds(w, boss, kStart)) return;
    bossPose(boss, "slam");
    // A count of zero or less still gives one geyser.
    auto run = std::make_shared<GeyserRun>(GeyserRun{.wanted = args.count > 0 ? args.count : 1});
    bossStep(
        w, boss, "bloodKing5", 500, [run](World& w, EnemyUnit& b) { geyserStep(w, b, run); },
        kNoGuard);
    // The delay does not depend on the count. For two geysers it equals the start of the second,
    // 500 + 700 = 1200 ms, whose blast follows 300 ms later.
    bossResetAfter(w, boss, 1200, "bloodKing6");
}

// `bossHeal`, named in the turns below, is not listed because it is a shared move and not one of
// the king's own.
constexpr MoveEntry kMoves[] = {
    {M::bossBloodKingBuffTeleport, bossBloodKingBuffTeleport},
    {M::bossBloodKingTeleportStrike, bossBloodKingTeleportStrike},
    {M::bossBloodKingDashSlash, bossBloodKingDashSlash},
    {M::bossBloodKingShadowSlash, bossBloodKingShadowSlash},
    {M::bossBloodKingGeysers, bossBloodKingGeysers},
};
constexpr WindUp kCharge{.sequence = "charge", .delay = 600};
// This wind-up comes before the teleport, which then opens with `teleUp` at the new place. For the
// strike, 300 ms here and 600 in the move put the blow 900 ms after the turn starts.
constexpr WindUp kTeleDown{.sequence = "teleDown", .delay = 300};

// The first row that holds wins, so order matters: at 6 the heal and the buff must stand before
// the dash slash, which has no condition and would hide them. The table must also outlive the
// fight, as `startBossTurn` keeps a reference to the row during the wind-up.
constexpr BossTurn kTurns[] = {
    {.k = atLeast(6),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .windUp = kCharge,
     .move = M::bossHeal},
    {.k = atLeast(6),
     .phase = Phase::two,
     .unless = BossFlag::buffed,
     .windUp = kTeleDown,
     .move = M::bossBloodKingBuffTeleport},
    {.k = atLeast(6), .move = M::bossBloodKingDashSlash},
    {.k = at(5), .phase = Phase::two, .windUp = kTeleDown, .move = M::bossBloodKingTeleportStrike},
    {.k = at(5), .phase = Phase::one, .move = M::bossBloodKingShadowSlash},
    {.k = at(4), .phase = Phase::two, .move = M::bossBloodKingGeysers, .args = {.count = 2}},
    {.k = at(4), .phase = Phase::one, .move = M::bossBloodKingShadowSlash},
    {.k = at(3), .move = M::bossBloodKingDashSlash},
    {.k = at(2), .phase = Phase::two, .move = M::bossBloodKingGeysers, .args = {.count = 2}},
    {.k = at(2), .phase = Phase::one, .move = M::bossBloodKingShadowSlash},
    {.k = at(1), .move = M::bossBloodKingShadowSlash},
};

// Engaged at the start of his story, he holds for the opening scene; at his first fall the robot
// calms and stops; the final blow sets his corner of the map on fire.
constexpr StoryBoss kStory{.slot = kBloodKingSlot,
                           .type = UnitType::bloodKing,
                           .counter = "bloodkingStory",
                           .engagement = StoryEngagement{1, 1, 2, "scenarioBloodKing"},
                           .firstFall = {.fallen = &BossState::bloodKingDead,
                                         .bound = 3,
                                         .becomes = 4,
                                         .scenario = "scenarioBloodKing3",
                                         .robot = RobotCalms::always,
                                         .pose = "beat",
                                         .stopsRobot = true},
                           .firstFallPose = "beat",
                           .finalBlowAt = 4,
                           .finalBlowNext = 5,
                           .robot = RobotReaction::angryOnceHalfway,
                           .firesAfterFinalBlow = true,
                           .holdNote = "Enemy attack timer paused!"};

}  // namespace

// Without `extern` a const at namespace scope is private to its source file and could not be
// linked from another. At 6 the counter goes back to 0, but the rows are still matched against 6,
// so the `atLeast(6)` rows do get their turn.
extern const BossRow kBloodKingFight{.type = "bloodKing",
                                     .turns = kTurns,
                                     .wrapAt = 6,
                                     .wrapTo = 0,
                                     .moves = kMoves,
                                     .story = &kStory,
                                     .reward = {.item = "comboLv2"}};

}  // namespace game
