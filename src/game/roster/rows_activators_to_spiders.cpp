// The two activators, the tooth walker, the blob, the tick, the slimes and the spiders.
//
// An activator is a target, not a fighter: it stands on a static body beside a passage that its
// screen has walled, at level 1 whatever the caller gives (one health point, which scaling keeps
// in both modes, so the first damaging hit destroys it), never aggressive, outside the depth
// sort and raised above the world layer once. Its `number` names the passage its death opens.
#include "game/records/world.hpp"
#include "game/roster/constructors.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/shell/game_context.hpp"
#include "platform/time/timers.hpp"

namespace game {
namespace {

using Mirror = EnemyRow::Mirror;

// Runs `restore` on the mini `ms` after its creation, if it is still there. A plain delay, not
// one of its `timers`: pausing the game does not hold the mini's look back.
template <class F>
void restoreLookAfter(World& w, EnemyUnit& mini, double ms, F restore) {
    std::weak_ptr<EnemyUnit> ref = mini.as<EnemyUnit>();
    auto step = [ref, restore](World& w) {
        auto e = ref.lock();
        if (!platform::alive(e) || w.ctx.app.leavingStage) return;
        restore(*e);
    };
    platform::timers().performWithDelay(mini, ms, whileVisiting(w, step));
}

// A slime mini pops out of its dying parent: unseen and tiny for its first 300 ms.
void slimeMiniPopIn(World& w, EnemyUnit& mini, const SpawnArgs&) {
    mini.xScale = mini.yScale = 0.1;
    mini.alpha = 0;
    restoreLookAfter(w, mini, 300, [](EnemyUnit& e) { e.xScale = e.yScale = e.alpha = 1; });
}

// A summoned mini spider lies flat and half transparent for its first 600 ms.
void miniSpiderPopIn(World& w, EnemyUnit& mini, const SpawnArgs&) {
    mini.yScale = 0.01;
    mini.alpha = 0.5;
    restoreLookAfter(w, mini, 600, [](EnemyUnit& e) { e.yScale = e.alpha = 1; });
}

// The two activators differ only in type, sheet and start sequence; the rocket activator is a
// sleeper, whose bar shows only while it is the current target.
EnemyRow activator(std::string_view type, std::string_view constructor, std::string_view subType,
                   std::string_view startSequence) {
    return {.type = std::string(type),
            .subType = std::string(subType),
            .constructor = constructor,
            .spawnType = true,
            .aggressive = false,
            .levelRule = LevelRule::alwaysOne,
            .start = StartState::idle,
            .isMapObject = false,
            .raiseToFront = true,
            .sheet = std::string(type),
            .startSequence = std::string(startSequence),
            .anchorX = 0.5,
            .anchorY = 0.65,
            .body = platform::BodyType::Static,
            .feet = circle(9, 18, 1, 0.1),
            .hurt = box(5, 5, 0, -5, 1, 1, 0),
            .power = 25,
            .str = 10,
            .def = 9,
            .gear = 9,
            .maxHealth = 1,
            .xpValue = 1,
            .density = 1.5,
            .attackSpeed = 2550,
            .moveSpeed = 0.38,
            .speedBox = 500,
            .patrol = std::nullopt};
}

const EnemyRow kRows[] = {
    activator("ballTankActivator", "createEnemyBallTankActivator", "", "toExplode"),
    activator("rocketActivator", "createEnemyRocketActivator", "sleep", "idle"),
    {.type = "tooth",
     .constructor = "createEnemyToothWalker",
     .sheet = "tooth",
     .startSequence = "idle",
     .anchorX = 0.47,
     .anchorY = 0.87,
     .feet = circle(11, 1, 10, 0.1),
     .hurt = box(6, 19, 0, -19, 1, 1, 0),
     .power = 19,
     .str = 19,
     .def = 10,
     .gear = 9,
     .maxHealth = 95,
     .xpValue = 12,
     .density = 1.4,
     .attackSpeed = 2800,
     .moveSpeed = 0.38,
     .speedBox = 600,
     .hard = {.attackSpeed = 2300},
     .variant = LevelVariant{.attackSpeed = 2100, .power = 20, .def = 11}},
    // Placed standing ("idle") in groups that wait for the hero, and home again after a chase.
    {.type = "blob",
     .constructor = "createEnemyBlob",
     .start = StartState::fromArgument,
     .sheet = "blob",
     .startSequence = "idle",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.45,
     .anchorY = 0.75,
     .feet = circle(10, 11, 11, 0.1),
     .hurt = box(6, 8, 0, -8, 1),
     .power = 20,
     .str = 19,
     .def = 10,
     .gear = 8,
     .maxHealth = 96,
     .xpValue = 12,
     .density = 1.1,
     .attackSpeed = 1900,
     .moveSpeed = 0.38,
     .speedBox = 500,
     .hard = {.attackSpeed = 1800}},
    // Its variant starts a level later than most, at 19.
    {.type = "tick",
     .constructor = "createEnemyTick",
     .sheet = "tick",
     .startSequence = "right",
     .anchorX = 0.45,
     .anchorY = 0.8,
     .feet = circle(9, 11, 11, 0.1),
     .hurt = box(7, 5, 0, -5, 1),
     .power = 19,
     .str = 20,
     .def = 14,
     .gear = 6,
     .maxHealth = 96,
     .xpValue = 12,
     .density = 1.1,
     .attackSpeed = 2170,
     .moveSpeed = 0.4,
     .speedBox = 800,
     .hard = {.attackSpeed = 2000},
     .variant =
         LevelVariant{
             .fromLevel = 19, .attackSpeed = 1850, .power = 21, .def = 16, .maxHealth = 106}},
    // Its death splits it into two slime minis (the damage handler's doing).
    {.type = "slime",
     .kind = AttackKind::melee,
     .constructor = "createEnemySlime",
     .sheet = "slime",
     .startSequence = "right",
     .anchorY = 0.8,
     .feet = circle(8, 11, 11, 0.1),
     .hurt = box(5, 4, -1, -4, 1),
     .power = 18,
     .str = 19,
     .def = 10,
     .gear = 9,
     .maxHealth = 89,
     .xpValue = 12,
     .density = 0.9,
     .attackSpeed = 2260,
     .moveSpeed = 0.38,
     .speedBox = 700,
     .hard = {.attackSpeed = 2030},
     .variant = LevelVariant{.attackSpeed = 1900, .power = 20, .def = 11, .maxHealth = 99}},
    // A type of its own, so that it does not split again; the attack code fights it as a slime.
    {.type = "slimeMini",
     .kind = AttackKind::melee,
     .constructor = "createEnemySlimeMini",
     .spawnType = true,
     .levelRule = LevelRule::heroMinusRandom1to2,
     .sheet = "slime",
     .startSequence = "right",
     .anchorY = 0.8,
     .feet = circle(8, 11, 1, 0.1),
     .hurt = box(5, 4, -1, -4, 1, 1, 0),
     .power = 18,
     .str = 18,
     .def = 8,
     .gear = 10,
     .maxHealth = 73,
     .xpValue = 9,
     .density = 0.9,
     .attackSpeed = 2660,
     .moveSpeed = 0.38,
     .speedBox = 900,
     .beforeHealthBar = slimeMiniPopIn},
    {.type = "spider",
     .constructor = "createEnemySpider",
     .sheet = "spider",
     .startSequence = "right",
     .anchorY = 0.8,
     .feet = circle(9, 11, 1, 0.1),
     .hurt = box(5, 4, -1, -4, 1, 1, 0),
     .power = 19,
     .str = 20,
     .def = 10,
     .gear = 7,
     .maxHealth = 68,
     .xpValue = 10,
     .density = 0.9,
     .attackSpeed = 2560,
     .moveSpeed = 0.4,
     .speedBox = 600},
    // Summoned by the caged boss; the spider's type, so everything else treats it as a spider.
    {.type = "spider",
     .constructor = "createEnemyMiniSpider",
     .spawnType = true,
     .sheet = "spider",
     .startSequence = "right",
     .anchorY = 0.8,
     .feet = circle(9, 11, 1, 0.1),
     .hurt = box(5, 4, -1, -4, 1, 1, 0),
     .power = 17,
     .str = 18,
     .def = 9,
     .gear = 8,
     .maxHealth = 30,
     .xpValue = 10,
     .density = 0.9,
     .attackSpeed = 2660,
     .moveSpeed = 0.38,
     .speedBox = 600,
     .beforeHealthBar = miniSpiderPopIn},
};

SpawnArgs fighter(bool aggressive, Level level, Start initialState = {}) {
    return {.aggressive = aggressive, .level = level, .initialState = initialState};
}

}  // namespace

std::span<const EnemyRow> activatorToSpiderRows() {
    return kRows;
}

UnitPtr createEnemyBallTankActivator(World& w, double x, double y, std::optional<int> number) {
    return spawnNamed(w, "createEnemyBallTankActivator", x, y, {.number = number});
}
UnitPtr createEnemyRocketActivator(World& w, double x, double y, int number) {
    return spawnNamed(w, "createEnemyRocketActivator", x, y, {.number = number});
}
UnitPtr createEnemyToothWalker(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyToothWalker", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyBlob(World& w, double x, double y, bool aggressive, Level level, Start start) {
    return spawnNamed(w, "createEnemyBlob", x, y, fighter(aggressive, level, start));
}
UnitPtr createEnemyTick(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyTick", x, y, fighter(aggressive, level));
}
UnitPtr createEnemySlime(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemySlime", x, y, fighter(aggressive, level));
}
UnitPtr createEnemySlimeMini(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemySlimeMini", x, y, fighter(aggressive, level));
}
UnitPtr createEnemySpider(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemySpider", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyMiniSpider(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyMiniSpider", x, y, fighter(aggressive, level));
}

}  // namespace game
