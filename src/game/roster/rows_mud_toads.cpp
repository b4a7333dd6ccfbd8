// Mud creatures, toads, the wheel, the trash creatures, the storm head, the mech, the blaster and
// the assassin. Every one starts "idle"; four of them face either way at random.
#include "game/roster/constructors.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace game {
namespace {

using Mirror = EnemyRow::Mirror;

const EnemyRow kRows[] = {
    // Its luck is its level, unscaled.
    {.type = "mud",
     .constructor = "createEnemyMud",
     .start = StartState::fromArgument,
     .sheet = "mud",
     .startSequence = "idle",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.48,
     .anchorY = 0.6,
     .feet = circle(11, 10, 11, 0.1),
     .hurt = box(5, 6, 0, -6, 1),
     .power = 20,
     .str = 15,
     .def = 10,
     .gear = 8,
     .maxHealth = 89,
     .xpValue = 12,
     .luckIsLevel = true,
     .density = 1,
     .attackSpeed = 3050,
     .moveSpeed = 0.38,
     .speedBox = 500,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 22, .def = 12}},
    {.type = "toad",
     .constructor = "createEnemyToadRed",
     .start = StartState::fromArgument,
     .sheet = "toadRed",
     .startSequence = "idle",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.43,
     .anchorY = 0.88,
     .feet = circle(10, 10, 11, 0.1),
     .hurt = box(5, 6, 0, -6, 1, 1, 0),
     .power = 18,
     .str = 18,
     .def = 9,
     .gear = 9,
     .maxHealth = 85,
     .xpValue = 11,
     .luckIsLevel = true,
     .density = 1.1,
     .attackSpeed = 3000,
     .moveSpeed = 0.31,
     .speedBox = 1000,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 21, .def = 11}},
    // Thrown by the huge boss: sensor feet so nothing stops it in flight, and no step of its own
    // ("notpatrol") until the throw ends.
    {.type = "toad",
     .constructor = "createEnemyMiniToad",
     .spawnType = true,
     .levelRule = LevelRule::heroMinus2,
     .start = StartState::notpatrol,
     .sheet = "toad",
     .startSequence = "idle",
     .anchorX = 0.43,
     .anchorY = 0.88,
     .feet = asSensor(circle(11, 5, 11, 0.1)),
     .hurt = box(5, 6, 0, -6, 1),
     .power = 16,
     .str = 17,
     .def = 6,
     .gear = 10,
     .maxHealth = 40,
     .xpValue = 10,
     .density = 1.1,
     .attackSpeed = 2700,
     .moveSpeed = 0.25,
     .speedBox = 600,
     .hard = {.attackSpeed = 2200},
     .patrol = PatrolSquare{.jitter = 5}},
    {.type = "toad",
     .kind = AttackKind::hider,
     .subType = "sleep",
     .constructor = "createEnemyToadHider",
     .sheet = "toadHider",
     .startSequence = "idle",
     .anchorX = 0.43,
     .anchorY = 0.88,
     .feet = circle(10, 11, 11, 0.1),
     .hurt = box(5, 6, 0, -6, 1, 1, 0),
     .power = 18,
     .str = 19,
     .def = 10,
     .gear = 9,
     .maxHealth = 91,
     .xpValue = 11,
     .density = 1.1,
     .attackSpeed = 2500,
     .moveSpeed = 0.36,
     .speedBox = 600,
     .hard = {.attackSpeed = 2000},
     .variant = LevelVariant{.attackSpeed = 1800, .power = 20, .def = 12}},
    {.type = "wheel",
     .subType = "sleep",
     .constructor = "createEnemyWheel",
     .sheet = "wheel",
     .startSequence = "idle",
     .anchorX = 0.38,
     .anchorY = 0.85,
     .feet = circle(12, 11, 11, 0.1),
     .hurt = box(6, 8, 0, -9, 1),
     .power = 20,
     .str = 19,
     .def = 10,
     .gear = 11,
     .maxHealth = 92,
     .xpValue = 12,
     .density = 1.5,
     .attackSpeed = 2700,
     .moveSpeed = 0.4,
     .speedBox = 600,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.fromLevel = 15, .attackSpeed = 2000, .power = 22, .def = 12}},
    {.type = "trash",
     .subType = "sleep",
     .constructor = "createEnemyTrash",
     .sheet = "trash",
     .startSequence = "idle",
     .anchorX = 0.51,
     .anchorY = 0.78,
     .feet = circle(14, 20, 10, 0.1),
     .hurt = box(17, 14, 0, -13, 1),
     .power = 20,
     .str = 19,
     .def = 10,
     .gear = 11,
     .maxHealth = 105,
     .xpValue = 13,
     .density = 2,
     .attackSpeed = 2220,
     .moveSpeed = 0.41,
     .speedBox = 600,
     .hard = {.attackSpeed = 2000},
     .variant = LevelVariant{.attackSpeed = 1850, .power = 22, .def = 12},
     .patrol = PatrolSquare{.jitter = 20}},
    {.type = "trashDark",
     .kind = AttackKind::melee,
     .subType = "sleep",
     .constructor = "createEnemyTrashDark",
     .sheet = "trashDark",
     .startSequence = "idle",
     .anchorX = 0.51,
     .anchorY = 0.79,
     .feet = circle(14, 20, 10, 0.1),
     .hurt = box(17, 14, 0, -13, 1, 1, 0),
     .power = 20,
     .str = 19,
     .def = 9,
     .gear = 11,
     .maxHealth = 98,
     .xpValue = 12,
     .density = 2,
     .attackSpeed = 2620,
     .moveSpeed = 0.42,
     .speedBox = 600,
     .hard = {.attackSpeed = 2060},
     .variant = LevelVariant{.attackSpeed = 1800, .power = 22, .def = 11},
     .patrol = PatrolSquare{.jitter = 20}},
    // The stronger variant (or level 18) raises its health, strength and defence, not power.
    {.type = "trashRed",
     .kind = AttackKind::melee,
     .subType = "sleep",
     .constructor = "createEnemyTrashRed",
     .sheet = "trashRed",
     .startSequence = "idle",
     .anchorX = 0.51,
     .anchorY = 0.81,
     .feet = circle(14, 20, 11, 0.1),
     .hurt = box(17, 14, 0, -13, 1),
     .power = 20,
     .str = 19,
     .def = 9,
     .gear = 11,
     .maxHealth = 96,
     .xpValue = 12,
     .density = 1.4,
     .attackSpeed = 2620,
     .moveSpeed = 0.45,
     .speedBox = 600,
     .hard = {.attackSpeed = 2120},
     .variant =
         LevelVariant{
             .orStronger = true, .attackSpeed = 2020, .str = 21, .def = 11, .maxHealth = 115}},
    {.type = "storm",
     .constructor = "createEnemyStorm",
     .start = StartState::fromArgument,
     .sheet = "storm",
     .startSequence = "idle",
     .anchorX = 0.47,
     .anchorY = 0.81,
     .feet = circle(12, 11, 11, 0.1),
     .hurt = box(6, 10, 0, -9, 1),
     .power = 19,
     .str = 19,
     .def = 10,
     .gear = 10,
     .maxHealth = 106,
     .xpValue = 11,
     .density = 1.6,
     .attackSpeed = 1920,
     .moveSpeed = 0.42,
     .speedBox = 600,
     .hard = {.attackSpeed = 1820},
     .variant = LevelVariant{.attackSpeed = 1720, .str = 20, .gear = 11, .maxHealth = 112}},
    {.type = "mech",
     .constructor = "createEnemyMech",
     .start = StartState::fromArgument,
     .sheet = "mech",
     .startSequence = "idle",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.5,
     .anchorY = 0.88,
     .feet = circle(12, 20, 11, 0.1),
     .hurt = box(11, 10, 0, -9, 1),
     .power = 22,
     .str = 17,
     .def = 14,
     .gear = 6,
     .maxHealth = 101,
     .xpValue = 13,
     .density = 1.8,
     .attackSpeed = 2120,
     .moveSpeed = 0.38,
     .speedBox = 600,
     .hard = {.attackSpeed = 1900},
     .variant = LevelVariant{.fromLevel = 20, .attackSpeed = 1800, .power = 23, .def = 15}},
    {.type = "blaster",
     .constructor = "createEnemyBlaster",
     .start = StartState::fromArgument,
     .sheet = "blaster",
     .startSequence = "idle",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.19,
     .anchorY = 0.8,
     .feet = circle(11, 20, 11, 0.1),
     .hurt = box(6, 11, 0, -11, 1),
     .power = 19,
     .str = 20,
     .def = 10,
     .gear = 10,
     .maxHealth = 106,
     .xpValue = 12,
     .density = 1.8,
     .attackSpeed = 1920,
     .moveSpeed = 0.52,
     .speedBox = 600,
     .hard = {.attackSpeed = 1800},
     .variant = LevelVariant{.fromLevel = 20, .attackSpeed = 1700, .power = 21, .def = 12}},
    {.type = "assassin",
     .constructor = "createEnemyAssasin",
     .start = StartState::fromArgument,
     .sheet = "assassin",
     .startSequence = "idle",
     .anchorX = 0.19,
     .anchorY = 0.8,
     .feet = circle(11, 20, 11, 0.1),
     .hurt = box(6, 8, 0, -8, 1),
     .power = 16,
     .str = 22,
     .def = 9,
     .gear = 10,
     .maxHealth = 110,
     .xpValue = 14,
     .density = 1.3,
     .attackSpeed = 1750,
     .moveSpeed = 0.61,
     .speedBox = 600,
     .hard = {.attackSpeed = 1650}},
};

SpawnArgs fighter(bool aggressive, Level level, Start initialState = {}) {
    return {.aggressive = aggressive, .level = level, .initialState = initialState};
}

}  // namespace

std::span<const EnemyRow> mudToadRows() {
    return kRows;
}

UnitPtr createEnemyMud(World& w, double x, double y, bool aggressive, Level level, Start start) {
    return spawnNamed(w, "createEnemyMud", x, y, fighter(aggressive, level, start));
}
UnitPtr createEnemyToadRed(World& w, double x, double y, bool aggressive, Level level,
                           Start start) {
    return spawnNamed(w, "createEnemyToadRed", x, y, fighter(aggressive, level, start));
}
UnitPtr createEnemyMiniToad(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyMiniToad", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyToadHider(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyToadHider", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyWheel(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyWheel", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyTrash(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyTrash", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyTrashDark(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyTrashDark", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyTrashRed(World& w, double x, double y, bool aggressive, Level level,
                            bool isStronger) {
    return spawnNamed(w, "createEnemyTrashRed", x, y,
                      {.aggressive = aggressive, .level = level, .isStronger = isStronger});
}
UnitPtr createEnemyStorm(World& w, double x, double y, bool aggressive, Level level, Start start) {
    return spawnNamed(w, "createEnemyStorm", x, y, fighter(aggressive, level, start));
}
UnitPtr createEnemyMech(World& w, double x, double y, bool aggressive, Level level, Start start) {
    return spawnNamed(w, "createEnemyMech", x, y, fighter(aggressive, level, start));
}
UnitPtr createEnemyBlaster(World& w, double x, double y, bool aggressive, Level level,
                           Start start) {
    return spawnNamed(w, "createEnemyBlaster", x, y, fighter(aggressive, level, start));
}
UnitPtr createEnemyAssasin(World& w, double x, double y, bool aggressive, Level level,
                           Start start) {
    return spawnNamed(w, "createEnemyAssasin", x, y, fighter(aggressive, level, start));
}

}  // namespace game
