// Archers, guards, minions, eye balls, the bot bomb, the ball, the warden, the shotgunners and
// the sci-fi archers. The guard is the template itself: its row sets almost nothing.
#include "game/records/world.hpp"
#include "game/roster/constructors.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace game {
namespace {

// The ball placed as a boss fights as "ballBoss" through the boss turns. Its type changes before
// the bar is made, which titles a boss bar by type; these values come after hard mode, so its
// attack speed is 1650 in both modes.
void ballBossForm(World&, EnemyUnit& ball, const SpawnArgs& args) {
    if (!args.isBoss) return;
    ball.type = "ballBoss";
    ball.isBoss = true;
    ball.xpValue = 150;
    ball.attackSpeed = 1650;
    ball.moveSpeed = 0.55;
    ball.maxHealth = 200;
    ball.str = 17;
}

const EnemyRow kRows[] = {
    {.type = "archer",
     .constructor = "createEnemyArcher",
     .sheet = "archer",
     .startSequence = "right",
     .anchorY = 0.8,
     .feet = circle(10, 10, 10, 0.1),
     .hurt = box(5, 7, 0, -6, 1, 1, 0),
     .power = 20,
     .str = 20,
     .def = 10,
     .gear = 5,
     .maxHealth = 145,
     .xpValue = 12,
     .attackSpeed = 1850,
     .moveSpeed = 0.45,
     .speedBox = 500,
     .hard = {.attackSpeed = 1800}},
    {.type = "guard",
     .constructor = "createEnemyGuard",
     .anchorX = 0.21,
     .anchorY = 0.61,
     .density = 1.2,
     .hard = {.attackSpeed = 1870}},
    {.type = "guardDark",
     .constructor = "createEnemyGuardDark",
     .sheet = "guardDark",
     .anchorX = 0.21,
     .anchorY = 0.61,
     .power = 19,
     .str = 20,
     .def = 11,
     .gear = 9,
     .maxHealth = 110,
     .xpValue = 16,
     .density = 1.2,
     .attackSpeed = 1800,
     .moveSpeed = 0.46,
     .speedBox = 700,
     .hard = {.attackSpeed = 1750}},
    {.type = "minion",
     .constructor = "createEnemyMinionDark",
     .start = StartState::fromArgument,
     .sheet = "minionDark",
     .startSequence = "idle",
     .anchorX = 0.46,
     .anchorY = 0.65,
     .feet = circle(11, 11, 10, 0.1),
     .hurt = box(6, 9, 0, -4, 1, 1, 0),
     .power = 18,
     .str = 19,
     .def = 10,
     .gear = 9,
     .maxHealth = 87,
     .xpValue = 11,
     .attackSpeed = 1900,
     .moveSpeed = 0.45,
     .speedBox = 400,
     .hard = {.attackSpeed = 1800}},
    {.type = "eyeBall",
     .constructor = "createEnemyEyeBall",
     .sheet = "eyeBall",
     .startSequence = "idle",
     .anchorX = 0.45,
     .anchorY = 0.74,
     .feet = circle(10, 6, 11, 0.1),
     .hurt = box(6, 7, 0, -3, 1),
     .power = 18,
     .str = 19,
     .def = 9,
     .gear = 9,
     .maxHealth = 88,
     .xpValue = 12,
     .density = 1,
     .attackSpeed = 2600,
     .moveSpeed = 0.33,
     .speedBox = 600,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 20, .def = 11}},
    {.type = "eyeBall",
     .subType = "dark",
     .constructor = "createEnemyEyeBallDark",
     .sheet = "eyeBallDark",
     .startSequence = "idle",
     .anchorX = 0.45,
     .anchorY = 0.74,
     .feet = circle(10, 5, 11, 0.1),
     .hurt = box(6, 7, 0, -3, 1),
     .power = 17,
     .str = 20,
     .def = 10,
     .gear = 9,
     .maxHealth = 99,
     .xpValue = 14,
     .density = 1,
     .attackSpeed = 1800,
     .moveSpeed = 0.43,
     .speedBox = 600,
     .hard = {.attackSpeed = 1700}},
    // A sleeper that never walks: no patrol, no state, no contact handler, and its statistics
    // stay at the base values at every level. Its wide hurt circle lets the hero's aggro sensor
    // wake it from up to 90 away.
    {.type = "botBomb",
     .kind = AttackKind::melee,
     .subType = "sleep",
     .constructor = "createEnemyBotBomb",
     .start = StartState::none,
     .sheet = "botBomb",
     .startSequence = "idle",
     .anchorX = 0.5,
     .anchorY = 0.95,
     .feet = circle(9, 10, 0, 0.1),
     .hurt = circle(25, 1, 0, 0.1),
     .power = 20,
     .str = 20,
     .def = 10,
     .gear = 5,
     .maxHealth = 1,
     .xpValue = 9,
     .attackSpeed = 100,
     .moveSpeed = 0.6,
     .speedBox = 100,
     .scaled = false,
     .patrol = std::nullopt,
     .listensToCollisions = false},
    {.type = "ball",
     .constructor = "createEnemyBall",
     .sheet = "ball",
     .startSequence = "idle",
     .anchorX = 0.29,
     .anchorY = 0.62,
     .feet = circle(12, 10, 11, 0.1),
     .hurt = box(7, 11, 0, -9, 1),
     .power = 20,
     .str = 17,
     .def = 9,
     .gear = 10,
     .maxHealth = 90,
     .xpValue = 13,
     .density = 1.3,
     .attackSpeed = 2550,
     .moveSpeed = 0.38,
     .speedBox = 550,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 22, .def = 11},
     .afterHardMode = ballBossForm},
    // Each warden draws its own pace once: 1700 + 50..200 ms; hard mode makes it 1700 flat.
    {.type = "warden",
     .constructor = "createEnemyWarden",
     .sheet = "warden",
     .startSequence = "idle",
     .anchorX = 0.27,
     .anchorY = 0.58,
     .feet = circle(12, 11, 11, 0.1),
     .hurt = box(7, 14, 0, -9, 1),
     .power = 20,
     .str = 19,
     .def = 10,
     .gear = 10,
     .maxHealth = 94,
     .xpValue = 16,
     .density = 2,
     .attackSpeed = 1700,
     .attackSpeedRandom = {50, 200},
     .moveSpeed = 0.31,
     .speedBox = 1000,
     .hard = {.attackSpeed = 1700}},
    {.type = "shotGun",
     .constructor = "createEnemyShotgun",
     .sheet = "shotGun",
     .startSequence = "idle",
     .anchorX = 0.35,
     .anchorY = 0.83,
     .feet = circle(12, 20, 11, 0.1),
     .hurt = box(7, 10, 0, -8, 1),
     .power = 19,
     .str = 19,
     .def = 9,
     .gear = 8,
     .maxHealth = 88,
     .xpValue = 13,
     .density = 1.3,
     .attackSpeed = 2700,
     .moveSpeed = 0.36,
     .speedBox = 650,
     .hard = {.attackSpeed = 2170},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 21, .def = 11},
     .patrol = PatrolSquare{.jitter = 5}},
    {.type = "shotGunDark",
     .constructor = "createEnemyShotgunDark",
     .sheet = "shotGunDark",
     .startSequence = "idle",
     .anchorX = 0.35,
     .anchorY = 0.83,
     .feet = circle(12, 20, 11, 0.1),
     .hurt = box(7, 10, 0, -8, 1),
     .power = 21,
     .str = 18,
     .def = 9,
     .gear = 10,
     .maxHealth = 104,
     .xpValue = 14,
     .density = 1.3,
     .attackSpeed = 1900,
     .moveSpeed = 0.38,
     .speedBox = 650,
     .hard = {.attackSpeed = 1800},
     .patrol = PatrolSquare{.jitter = 5}},
    {.type = "scifiArcher",
     .constructor = "createEnemyScifiArcher",
     .start = StartState::fromArgument,
     .sheet = "scifiArcher",
     .startSequence = "idle",
     .anchorX = 0.38,
     .anchorY = 0.9,
     .feet = circle(12, 11, 10, 0.1),
     .hurt = box(6, 10, 0, -8, 1),
     .power = 19,
     .str = 17,
     .def = 10,
     .gear = 8,
     .maxHealth = 85,
     .xpValue = 12,
     .density = 1.2,
     .attackSpeed = 2950,
     .moveSpeed = 0.4,
     .speedBox = 500,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 21, .def = 12}},
    {.type = "scifiArcherDark",
     .kind = AttackKind::black,
     .constructor = "createEnemyScifiArcherDark",
     .sheet = "scifiArcherDark",
     .startSequence = "idle",
     .anchorX = 0.38,
     .anchorY = 0.9,
     .feet = circle(12, 10, 11, 0.1),
     .hurt = box(6, 10, 0, -8, 1),
     .power = 19,
     .str = 18,
     .def = 10,
     .gear = 9,
     .maxHealth = 90,
     .xpValue = 13,
     .density = 1.3,
     .attackSpeed = 2650,
     .moveSpeed = 0.38,
     .speedBox = 400,
     .hard = {.attackSpeed = 2150},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 21, .def = 12}},
};

SpawnArgs fighter(bool aggressive, Level level, Start initialState = {}) {
    return {.aggressive = aggressive, .level = level, .initialState = initialState};
}

}  // namespace

std::span<const EnemyRow> archerGuardRows() {
    return kRows;
}

UnitPtr createEnemyArcher(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyArcher", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyGuard(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyGuard", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyGuardDark(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyGuardDark", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyMinionDark(World& w, double x, double y, bool aggressive, Level level,
                              Start initialState) {
    return spawnNamed(w, "createEnemyMinionDark", x, y, fighter(aggressive, level, initialState));
}
UnitPtr createEnemyEyeBall(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyEyeBall", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyEyeBallDark(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyEyeBallDark", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyBotBomb(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyBotBomb", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyBall(World& w, double x, double y, bool aggressive, Level level, bool isBoss) {
    return spawnNamed(w, "createEnemyBall", x, y,
                      {.aggressive = aggressive, .level = level, .isBoss = isBoss});
}
UnitPtr createEnemyWarden(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyWarden", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyShotgun(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyShotgun", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyShotgunDark(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyShotgunDark", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyScifiArcher(World& w, double x, double y, bool aggressive, Level level,
                               Start initialState) {
    return spawnNamed(w, "createEnemyScifiArcher", x, y, fighter(aggressive, level, initialState));
}
UnitPtr createEnemyScifiArcherDark(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyScifiArcherDark", x, y, fighter(aggressive, level));
}

}  // namespace game
