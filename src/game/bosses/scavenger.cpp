// The scavenger, a robot hacker whose fight is a story in three scenes: its first turn of a cycle
// turns the hero's robot against him until the fight is past half-way, and in phase 2 its buff
// dash plays the half-way scene and calms the robot.
#include <memory>
#include <string>

#include "game/behaviour/attack_common.hpp"
#include "game/bosses/arc.hpp"
#include "game/bosses/boss_motion.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/bosses/boss_story.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/combat/robot_hostile.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/shapes.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using M = MoveId;

// Refused once the scavenger has had its first fall.
constexpr Guard kStart{.notFallen = true};
constexpr Guard kQuietStep{.hero = true, .bossAlive = true, .line = nullptr};

// The fixed x in its arena (80 right of its post) that decides the side of its buff dash.
constexpr double kBuffDashSideAt = 280;

// Its sheet has no poses of these names: the laser and the throw show its strikes the way it
// faces, the dash its walk.
void poseFor(EnemyUnit& boss, const std::string& wanted, const std::string& instead,
             bool holdsPose = false) {
    bossPose(boss, boss.hasSequence(wanted) ? wanted : instead, holdsPose);
}
std::string faced(const char* action, const EnemyUnit& boss) {
    const std::string facing(boss.facing == Facing::none ? "down" : facingName(boss.facing));
    return action ? std::string(action) + "_" + facing : facing;
}

// ---- Laser burst

void fireLaser(World& w, EnemyUnit& boss) {
    auto hero = w.hero();
    platform::Group* layer = layerOf(w, Layer::world);
    if (!layer) return;
    const double x = boss.x + (boss.xScale < 0 ? -5 : 5), y = boss.y - 10;
    auto laser = platform::newRect(*layer, x, y, 130, 3);
    laser->debugName = "scavengerLaser";
    laser->anchorX = 0;
    laser->setFillColor(0.5, 0.9, 0.4);
    laser->rotation = degreesOf(hero->x - boss.x, hero->y - boss.y);
    laser->width = 1;
    w.ctx.sounds.playSound("pewpew");
    removeAfterLife(w, *laser, 300);
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    std::weak_ptr<platform::DisplayObject> ref = laser;
    platform::transitions().to(
        *laser, {.width = 130, .time = 100, .onComplete = whileVisiting(w, [owner, ref](World& w) {
                                                auto l = ref.lock();
                                                auto b = owner.lock();
                                                if (!l || l->isRemoved()) return;
                                                if (b) armHitBox(w, *b, *l);
                                                platform::transitions().to(
                                                    *l, {.height = 0, .time = 200});
                                            })});
}

void bossScavengerLaserBurst(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, {.notFallen = true, .line = nullptr})) return;
    poseFor(boss, "laser", faced("attack", boss));
    const bool hard = w.isHardMode;
    for (double at : {500.0, 1100.0, 1400.0}) {
        if (at == 1400 && !hard) break;
        bossLater(w, boss, at, fireLaser, kQuietStep);
    }
    // Its end takes a counter of 3 or more back to 0.
    bossStep(w, boss, "resetAnim3", 1600, endOfAttackReset, kNoGuard);
}

// ---- Bombs

const SheetLook kBomb{"Characters/EnemyEffects/heroBomb.png", 139, 53, 13};
std::vector<platform::SequenceData> bombSequences() {
    return {{.name = "tick", .start = 1, .count = 2, .time = 200, .loopCount = 0},
            {.name = "explode", .start = 3, .count = 11, .time = 800, .loopCount = 1}};
}

struct Blast {
    double armAt, boxLife, bombLife;
    AfterHit afterHit;
};
constexpr Blast kDashBombBlast{200, 700, 900, AfterHit::stays};
// A grenade's blast hurts at most once.
constexpr Blast kGrenadeBlast{100, 400, 800, AfterHit::goes};

// The bomb bursts where it is: its box 120 by 60 centred 25 above it.
std::shared_ptr<platform::DisplayObject> explode(World& w, EnemyUnit& boss, platform::Sprite& bomb,
                                                 const Blast& blast, const char* armKey) {
    stopBody(&bomb);
    bomb.setSequence("explode");
    bomb.play();
    w.ctx.sounds.playSound("explode");
    removeAfterLife(w, bomb, blast.bombLife);
    auto box =
        unarmedBox(w, {.x = bomb.x, .y = bomb.y - 25, .width = 120, .height = 60}, blast.boxLife);
    if (!box) return nullptr;
    box->debugName = "scavengerBlast";
    std::weak_ptr<platform::DisplayObject> ref = box;
    bossStep(
        w, boss, armKey, blast.armAt,
        [ref, after = blast.afterHit](World& w, EnemyUnit& b) {
            if (auto box = ref.lock()) armHitBox(w, b, *box, {}, after);
        },
        kNoGuard);
    return box;
}

void bossScavengerDashBomb(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, {.notFallen = true})) return;
    poseFor(boss, "dash", faced(nullptr, boss));
    w.ctx.sounds.playSound("dash");
    auto hero = w.hero();
    glideTo(w, boss, hero->x, hero->y, 300);
    bossLater(w, boss, 260,
              [](World& w, EnemyUnit& b) {
                  // A bomb whose burst never comes (the boss or the hero gone) is cleared all the
                  // same.
                  auto bomb = sheetSprite(w, Layer::world, kBomb, bombSequences(), b.x, b.y + 10,
                                          100 + kDashBombBlast.bombLife);
                  if (!bomb) return;
                  bomb->anchorY = 0.9;
                  std::weak_ptr<platform::Sprite> ref = bomb;
                  bossStep(w, b, "scavenger4", 100,
                           [ref](World& w, EnemyUnit& b) {
                               if (auto bomb = ref.lock(); bomb && !bomb->isRemoved()) {
                                   explode(w, b, *bomb, kDashBombBlast, "scavenger");
                               }
                           },
                           {.bossAlive = true, .notLeaving = true, .line = nullptr});
              },
              {.bossAlive = true, .line = "Boss missing or dead after dash"});
    bossResetAfter(w, boss, 400, "scavenger6");
}

// ---- Grenades

void fireGrenade(World& w, EnemyUnit& boss) {
    auto hero = w.hero();
    platform::Group* layer = layerOf(w, Layer::world);
    if (!hero || !layer) return;
    const platform::Point from{boss.x, boss.y + 10}, to{hero->x, hero->y};
    auto shadow = platform::newCircle(*layer, from.x, from.y, 10);
    shadow->debugName = "grenadeShadow";
    shadow->setFillColor(0, 0, 0);
    shadow->alpha = 0.5;
    shadow->xScale = shadow->yScale = 0.5;
    auto bomb = sheetSprite(w, Layer::world, kBomb, bombSequences(), from.x, from.y, 5000);
    if (!bomb) return;
    bomb->debugName = "scavengerGrenade";
    // Its box 20 by 20, 16 above the point it stands on: made before the anchor moves the image.
    platform::FixtureDef body = platform::FixtureDef::box(20, 20, 0, -16);
    body.isSensor = true;
    platform::physics().addBody(*bomb, platform::BodyType::Dynamic, {body});
    bomb->anchorY = 0.9;

    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    std::weak_ptr<platform::Sprite> bombRef = bomb;
    std::weak_ptr<platform::DisplayObject> shadowRef = shadow;
    auto landed = [owner, bombRef, shadowRef](World& w) {
        auto b = owner.lock();
        auto bomb = bombRef.lock();
        if (!bomb || bomb->isRemoved()) return;
        if (auto s = shadowRef.lock(); s && !s->isRemoved()) removeAfterLife(w, *s, 400);
        if (b) {
            explode(w, *b, *bomb, kGrenadeBlast, "scavenger");
        } else {
            removeAfterLife(w, *bomb, kGrenadeBlast.bombLife);
        }
    };
    auto flight = throwOnArc(w, *bomb, shadow.get(), {.from = from, .to = to}, landed);
    // The shadow goes with its grenade at the latest.
    removeAfterLife(w, *shadow, 5000);
    onContactBegan(w, *bomb, [owner, flight](World& w, const platform::CollisionEvent& e) {
        auto b = owner.lock();
        if (heroHitBy(b.get(), e)) endArc(w, *flight);
    });
    w.ctx.sounds.playSound("throwRock");
}

void grenadeThrow(World& w, EnemyUnit& boss) {
    poseFor(boss, "throw", faced("attack2", boss), true);
    bossStep(w, boss, "scavenger5", 200, fireGrenade,
             {.bossAlive = true, .line = "Boss missing or dead for projectile shot"});
    bossResetAfter(w, boss, 700, "scavenger6");
}

void bossScavengerGrenadeThrow(World& w, EnemyUnit& boss, const MoveArgs& args) {
    if (!guardHolds(w, boss, kStart)) return;
    const int count = args.count < 1 ? 1 : args.count;
    const Guard alive{.hero = false, .bossAlive = true, .line = nullptr};
    if (guardHolds(w, boss, alive)) grenadeThrow(w, boss);
    for (int i = 2; i <= count; ++i) {
        bossStep(w, boss, "grenadeThrow" + std::to_string(i), (i - 1) * 650.0, grenadeThrow, alive);
    }
}

// ---- Buff dash

void bossScavengerBuffDash(World& w, EnemyUnit& boss, const MoveArgs&) {
    // Standing through its defeat scene, it takes no buff and plays no half-way scene.
    if (!guardHolds(w, boss, {.notFallen = true})) return;
    auto hero = w.hero();
    boss.isInvinsible = true;
    const double x = hero->x < kBuffDashSideAt ? hero->x + 170 : hero->x - 170;
    boss.facing = boss.x < x ? Facing::right : Facing::left;
    bossPose(boss, std::string(facingName(boss.facing)));
    w.ctx.sounds.playSound("dash");
    glideTo(w, boss, x, hero->y, 400, [](World& w, EnemyUnit& b) {
        if (storyCounter(w, b) <= 4) {
            markStoryHalfway(w, b);
            playStoryScene(w, b, "scenarioScavenger4");
            normalRobot(w);
            b.bossState.alreadyBuffed = true;
        }
        bossReset(w, b);
        b.isInvinsible = false;
        bossPose(b, "idle");
    });
}

// The first turn of a cycle also turns the robot on the hero, until the half-way scene.
void turnTheRobot(World& w, EnemyUnit& boss) {
    const bool halfway = w.fight.bossFight.with(kScavengerSlot) && w.fight.bossFight.halfway;
    auto robot = w.robot();
    if (halfway || (robot && robot->angry) || boss.isRemoved()) return;
    angryRobot(w);
}

constexpr MoveEntry kMoves[] = {
    {M::bossScavengerLaserBurst, bossScavengerLaserBurst},
    {M::bossScavengerDashBomb, bossScavengerDashBomb},
    {M::bossScavengerBuffDash, bossScavengerBuffDash},
    {M::bossScavengerGrenadeThrow, bossScavengerGrenadeThrow},
};
constexpr WindUp kBuff{.sequence = "buff", .delay = 600};

constexpr BossTurn kTurns[] = {
    {.k = atLeast(5),
     .phase = Phase::two,
     .unless = BossFlag::buffed,
     .move = M::bossScavengerBuffDash},
    {.k = atLeast(5),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .windUp = kBuff,
     .move = M::bossHeal},
    {.k = atLeast(5), .phase = Phase::two, .move = M::bossScavengerLaserBurst},
    {.k = atLeast(5),
     .phase = Phase::one,
     .move = M::bossScavengerGrenadeThrow,
     .args = {.count = 2}},
    {.k = at(4), .phase = Phase::two, .move = M::bossScavengerDashBomb},
    {.k = at(4),
     .phase = Phase::one,
     .move = M::bossMultiShot,
     .args = {.count = 2, .interval = 230}},
    {.k = at(3), .phase = Phase::two, .unless = BossFlag::buffed, .move = M::bossScavengerBuffDash},
    {.k = at(3),
     .phase = Phase::two,
     .move = M::bossMultiShot,
     .args = {.count = 3, .interval = 200}},
    {.k = at(3), .phase = Phase::one, .move = M::bossScavengerDashBomb},
    {.k = at(2), .phase = Phase::two, .move = M::bossScavengerLaserBurst},
    {.k = at(2), .phase = Phase::one, .move = M::bossScavengerGrenadeThrow, .args = {.count = 2}},
    {.k = at(1), .phase = Phase::two, .move = M::bossScavengerDashBomb},
    {.k = at(1),
     .phase = Phase::one,
     .windUp = {.delay = 500, .key = "scavenger7"},
     .move = M::bossMultiShot,
     .args = {.count = 2, .interval = 200},
     .then = turnTheRobot},
};

// Engaged at any step up to its third, it holds for the opening scene; the robot fights on its
// side until the half-way scene, and calms at its first fall if it was still angry.
constexpr StoryBoss kStory{.slot = kScavengerSlot,
                           .type = UnitType::scavenger,
                           .counter = "scavengerStory",
                           .engagement = StoryEngagement{kFromTheStart, 3, 4, "scenarioScavenger3"},
                           .firstFall = {.fallen = &BossState::scavengerDead,
                                         .bound = 5,
                                         .becomes = 6,
                                         .scenario = "scenarioScavenger5",
                                         .robot = RobotCalms::whileAngry,
                                         .pose = "down",
                                         .stopsRobot = false},
                           .firstFallPose = "beat",
                           .finalBlowAt = 6,
                           .finalBlowNext = 7,
                           .robot = RobotReaction::angryUntilHalfway};

}  // namespace

extern const BossRow kScavengerFight{.type = "scavenger",
                                     .turns = kTurns,
                                     .wrapAt = 5,
                                     .wrapTo = 0,
                                     .moves = kMoves,
                                     .story = &kStory,
                                     .reward = {.item = "topaz"}};

}  // namespace game
