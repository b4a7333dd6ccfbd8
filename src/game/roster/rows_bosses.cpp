// The fifteen bosses, each guarding one screen. A boss fights by its own turns, keyed by its
// type, so its row leaves out what only the ordinary attack loop reads: no blow wind-up
// (`speedBox`), no contact handler, and every boss keeps its distance like a ranged enemy.
// The story flags its turns test start false on every unit, so no row sets them.
#include "game/records/world.hpp"
#include "game/roster/constructors.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace game {
namespace {

using platform::BodyType;

// Every row writes out speedBox as nullopt, listensToCollisions as false, the boss reward and a
// title, and a new boss needs all four. No row sets an attack plan or technique data. The three
// static bosses also have their hurt box made solid through asSensor(..., false); the others leave
// that box as box() builds it. The two bosses without a moveSpeed also have no patrol and set
// movesByItsMoves, so these three settings belong together. As in the other tables, the
// constructor string must match the text passed to spawnNamed at the end of the file.
const EnemyRow kRows[] = {
    // Its pace stays at 3500 in hard mode.
    {.type = UnitType::heart,
     .constructor = "createEnemyHeartHoarder",
     .sheet = "hoarder",
     .startSequence = "idle",
     .anchorX = 0.5,
     .anchorY = 0.88,
     .feet = circle(8, 30, 1, 0.1),
     .hurt = box(8, 18, 0, -18, 1, 1, 0),
     .power = 22,
     .str = 21,
     .def = 12,
     .gear = 13,
     .maxHealth = 1000,
     .xpValue = 750,
     .attackSpeed = 3500,
     .moveSpeed = 0.5,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 3500, .str = 22, .gear = 14},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Heart Hoarder"},
    // Hard mode lowers its gear by one, before scaling.
    {.type = UnitType::emperor,
     .constructor = "createEnemyEmperor",
     .sheet = "emperor",
     .startSequence = "idle",
     .anchorX = 0.4,
     .anchorY = 0.93,
     .feet = circle(15, 10, 1, 0.1),
     .hurt = box(5, 10, 0, -10, 1),
     .power = 21,
     .str = 21,
     .def = 12,
     .gear = 12,
     .maxHealth = 660,
     .xpValue = 500,
     .attackSpeed = 2100,
     .moveSpeed = 0.5,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 2000, .str = 22, .gear = 11},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Emperor"},
    // Stands where it is placed: a static body the hero cannot walk through, no pace, no patrol.
    {.type = UnitType::darkHunter,
     .constructor = "createEnemyDarkHunter",
     .sheet = "darkHunter",
     .startSequence = "idle",
     .anchorX = 0.55,
     .anchorY = 0.85,
     .body = BodyType::Static,
     .feet = circle(18, 10, 0, 0.1),
     .hurt = asSensor(box(5, 15, 0, -11, 1, 1, 0), false),
     .power = 20,
     .str = 19,
     .def = 11,
     .gear = 12,
     .maxHealth = 620,
     .xpValue = 500,
     .attackSpeed = 2300,
     .moveSpeed = std::nullopt,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 2100, .str = 20, .gear = 13},
     .patrol = std::nullopt,
     .listensToCollisions = false,
     .conduct = {.movesByItsMoves = true},
     .reward = DeathReward::bossReward,
     .bossTitle = "Halleymao Dark Hunter"},
    {.type = UnitType::guardian,
     .constructor = "createEnemyGuardian",
     .sheet = "guardian",
     .startSequence = "idle",
     .anchorX = 0.4,
     .anchorY = 0.76,
     .feet = circle(17, 50, 1, 0.1),
     .hurt = box(8, 9, 0, -9, 1),
     .power = 21,
     .str = 20,
     .def = 13,
     .gear = 12,
     .maxHealth = 500,
     .xpValue = 250,
     .density = 2,
     .attackSpeed = 2200,
     .moveSpeed = 0.45,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 2000, .str = 21, .gear = 13},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Guardian"},
    // Stands like the dark hunter, facing left.
    {.type = UnitType::panda,
     .constructor = "createEnemyPanda",
     .sheet = "panda",
     .startSequence = "idle",
     .mirror = EnemyRow::Mirror::always,
     .anchorX = 0.26,
     .anchorY = 0.85,
     .body = BodyType::Static,
     .feet = circle(20, 20, 1, 0.1),
     .hurt = asSensor(box(16, 18, 0, -18, 1, 1, 0), false),
     .power = 20,
     .str = 20,
     .def = 11,
     .gear = 13,
     .maxHealth = 700,
     .xpValue = 550,
     .density = 1.8,
     .attackSpeed = 1900,
     .moveSpeed = std::nullopt,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 1800, .str = 21, .gear = 14},
     .patrol = std::nullopt,
     .listensToCollisions = false,
     .conduct = {.movesByItsMoves = true},
     .reward = DeathReward::bossReward,
     .bossTitle = "Kung Pao"},
    // Wide and low: it stands on a box, not a circle.
    {.type = UnitType::tarnished,
     .constructor = "createEnemyTarnished",
     .sheet = "tarnished",
     .startSequence = "idle",
     .anchorX = 0.48,
     .anchorY = 0.92,
     .feet = box(20, 6, 0, 0, 50, 1, 0),
     .hurt = box(22, 18, 0, -20, 1, 1, 0),
     .power = 21,
     .str = 20,
     .def = 11,
     .gear = 12,
     .maxHealth = 700,
     .xpValue = 500,
     .density = 2,
     .attackSpeed = 1950,
     .moveSpeed = 0.5,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 1850, .str = 21, .gear = 13},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Tarnished Widow"},
    {.type = UnitType::ancient,
     .constructor = "createEnemyAncient",
     .sheet = "ancient",
     .startSequence = "idle",
     .anchorX = 0.35,
     .anchorY = 0.5,
     .feet = circle(10, 10, 1, 0.1),
     .hurt = box(11, 13, 0, -11, 1, 1, 0),
     .power = 21,
     .str = 21,
     .def = 12,
     .gear = 13,
     .maxHealth = 850,
     .xpValue = 700,
     .density = 2.5,
     .attackSpeed = 1700,
     .moveSpeed = 0.4,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 1600, .str = 22, .gear = 14},
     .patrol = PatrolSquare{.halfHeight = 10},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Ancient"},
    {.type = UnitType::bloodKing,
     .constructor = "createEnemyBloodKing",
     .sheet = "bloodKing",
     .startSequence = "idle",
     .anchorX = 0.325,
     .anchorY = 0.93,
     .feet = circle(16, 50, 1, 0.1),
     .hurt = box(6, 9, 0, -9, 1),
     .power = 23,
     .str = 19,
     .def = 13,
     .gear = 12,
     .maxHealth = 600,
     .xpValue = 450,
     .density = 2,
     .attackSpeed = 1950,
     .moveSpeed = 0.55,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 1850, .str = 20, .gear = 13},
     .patrol = PatrolSquare{.halfHeight = 10},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Blood King"},
    // Static and solid like the standing bosses, yet it patrols and chases: the state machine
    // moves units by setting their position, which moves a static body too.
    {.type = UnitType::huge,
     .constructor = "createEnemyHuge",
     .sheet = "huge",
     .startSequence = "idle",
     .anchorX = 0.39,
     .anchorY = 0.76,
     .body = BodyType::Static,
     .feet = circle(20, 20, 1, 0.1),
     .hurt = asSensor(box(12, 20, 0, -17, 1), false),
     .power = 21,
     .str = 20,
     .def = 12,
     .gear = 13,
     .maxHealth = 750,
     .xpValue = 650,
     .density = 2,
     .attackSpeed = 2050,
     .moveSpeed = 0.5,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 1900, .str = 21, .gear = 14},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Tourkak Huge Monster"},
    // Shows its walk until its first patrol step.
    {.type = UnitType::caged,
     .constructor = "createEnemyCaged",
     .sheet = "caged",
     .startSequence = "right",
     .anchorX = 0.28,
     .anchorY = 0.9,
     .feet = circle(18, 20, 1, 0.1),
     .hurt = box(6, 16, 0, -16, 1, 1, 0),
     .power = 20,
     .str = 21,
     .def = 12,
     .gear = 13,
     .maxHealth = 570,
     .xpValue = 400,
     .density = 2,
     .attackSpeed = 2200,
     .moveSpeed = 0.5,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 2000, .str = 22, .gear = 14},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Koriente the Caged One"},
    // Shows its walk until its first patrol step; centred across.
    {.type = UnitType::warlock,
     .constructor = "createEnemyWarlock",
     .sheet = "warlock",
     .startSequence = "right",
     .anchorY = 0.55,
     .feet = circle(18, 20, 1, 0.1),
     .hurt = box(9, 13, 0, -13, 1, 1, 0),
     .power = 19,
     .str = 20,
     .def = 12,
     .gear = 12,
     .maxHealth = 520,
     .xpValue = 300,
     .density = 2,
     .attackSpeed = 2100,
     .moveSpeed = 0.42,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 2000, .str = 22, .gear = 13},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Aaswang the Warlock"},
    // The green medium is saved as "mediumGreen"; "medium" is the red one below.
    {.type = UnitType::mediumGreen,
     .constructor = "createEnemyMedium",
     .sheet = "medium",
     .startSequence = "idle",
     .anchorX = 0.39,
     .anchorY = 0.89,
     .feet = circle(6, 1, 0, 0.1),
     .hurt = box(8, 12, 0, -9, 1, 1, 0),
     .power = 20,
     .str = 21,
     .def = 11,
     .gear = 13,
     .maxHealth = 500,
     .xpValue = 350,
     .attackSpeed = 2200,
     .moveSpeed = 0.42,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 2000, .str = 22, .gear = 14},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Oohug Green Monster"},
    // The first boss. Hard mode raises its defence instead of its gear, as for the wizard and
    // the scavenger.
    {.type = UnitType::medium,
     .constructor = "createEnemyMediumRed",
     .sheet = "mediumRed",
     .startSequence = "idle",
     .anchorX = 0.37,
     .anchorY = 0.89,
     .feet = circle(16, 10, 1, 0.1),
     .hurt = box(9, 12, 0, -9, 1),
     .power = 19,
     .str = 20,
     .def = 8,
     .gear = 14,
     .maxHealth = 420,
     .xpValue = 150,
     .density = 1.6,
     .attackSpeed = 2400,
     .moveSpeed = 0.42,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 2100, .str = 21, .def = 10},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Doog'gong Red Monster"},
    {.type = UnitType::wizard,
     .constructor = "createEnemyWizardRed",
     .sheet = "wizardRed",
     .startSequence = "idle",
     .anchorX = 0.45,
     .anchorY = 0.92,
     .feet = circle(17, 20, 1, 0.1),
     .hurt = box(8, 15, 0, -11, 1, 1, 0),
     .power = 20,
     .str = 21,
     .def = 10,
     .gear = 14,
     .maxHealth = 450,
     .xpValue = 200,
     .density = 2,
     .attackSpeed = 2400,
     .moveSpeed = 0.4,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 2100, .str = 22, .def = 11},
     .listensToCollisions = false,
     .reward = DeathReward::bossReward,
     .bossTitle = "Bakkekang the Wizard"},
    {.type = UnitType::scavenger,
     .constructor = "createEnemyScavengerBlue",
     .sheet = "scavenger",
     .startSequence = "idle",
     .anchorX = 0.45,
     .anchorY = 0.92,
     .feet = circle(5, 1, 0, 0.1),
     .hurt = box(6, 8, 0, -6, 10, 1, 0),
     .power = 20,
     .str = 19,
     .def = 9,
     .gear = 14,
     .maxHealth = 710,
     .xpValue = 600,
     .density = 1.5,
     .attackSpeed = 2100,
     .moveSpeed = 0.45,
     .speedBox = std::nullopt,
     .hard = {.attackSpeed = 2000, .str = 20, .def = 10},
     .listensToCollisions = false,
     .conduct = {.keepsFar = true},
     .reward = DeathReward::bossReward,
     .bossTitle = "Scavenger Robot Hacker"},
};

// `aggressive` and `isBoss` are kept as the screen passes them (always true from the builders).
SpawnArgs boss(bool aggressive, bool isBoss, Level level) {
    // The two bools stand side by side, so swapping them at a call would still compile. The fields
    // are named here, which puts the level between them as SpawnArgs declares it.
    return {.aggressive = aggressive, .level = level, .isBoss = isBoss};
}

}  // namespace

// A view of the static table, valid for the whole run and sized from the array, so a row added
// above is included without a change here. The language fixes no order of run-time initialisation
// between source files, so read it from main onwards and not from another file's global
// initialiser.
std::span<const EnemyRow> bossRows() {
    return kRows;
}

// With its pace fixed, this boss gets harder only through str, 21 to 22, and gear, 13 to 14. Its
// 1000 health and 750 experience are the highest in the table.
UnitPtr createEnemyHeartHoarder(World& w, double x, double y, bool aggressive, bool isBoss,
                                Level level) {
    return spawnNamed(w, "createEnemyHeartHoarder", x, y, boss(aggressive, isBoss, level));
}
// The only boss whose gear drops in hard mode, 12 to 11, while its str still rises from 21 to 22
// and its attack speed shortens from 2100 to 2000.
UnitPtr createEnemyEmperor(World& w, double x, double y, bool aggressive, bool isBoss,
                           Level level) {
    return spawnNamed(w, "createEnemyEmperor", x, y, boss(aggressive, isBoss, level));
}
// Having no moveSpeed, this boss must not be given a patrol without also being given a pace. Its
// hard mode shortens the attack speed by 200, from 2300 to 2100.
UnitPtr createEnemyDarkHunter(World& w, double x, double y, bool aggressive, bool isBoss,
                              Level level) {
    return spawnNamed(w, "createEnemyDarkHunter", x, y, boss(aggressive, isBoss, level));
}
// The ordinary pattern for a moving boss: sensor settings left to box(), the default patrol
// square, and a hard mode that adds one to str and gear and takes 200 off the attack speed.
UnitPtr createEnemyGuardian(World& w, double x, double y, bool aggressive, bool isBoss,
                            Level level) {
    return spawnNamed(w, "createEnemyGuardian", x, y, boss(aggressive, isBoss, level));
}
// The mirror setting is what turns it left, and it holds for the whole fight because it is
// Mirror::always. The anchor of 0.26 is tied to this sheet and has to be revisited if the picture
// changes.
UnitPtr createEnemyPanda(World& w, double x, double y, bool aggressive, bool isBoss, Level level) {
    return spawnNamed(w, "createEnemyPanda", x, y, boss(aggressive, isBoss, level));
}
// The base is 40 wide and 12 high, from half sizes of 20 and 6, with a density of 50 where its
// hurt box has 1. The hurt box, half height 18 around y -20, spans -38 to -2, so it overlaps the
// base, which reaches up to -6.
UnitPtr createEnemyTarnished(World& w, double x, double y, bool aggressive, bool isBoss,
                             Level level) {
    return spawnNamed(w, "createEnemyTarnished", x, y, boss(aggressive, isBoss, level));
}
// The highest density in the table, 2.5, and the shortest attack speed, 1700 or 1600 in hard mode.
// Its patrol square changes only halfHeight; the other sides keep the defaults of PatrolSquare.
UnitPtr createEnemyAncient(World& w, double x, double y, bool aggressive, bool isBoss,
                           Level level) {
    return spawnNamed(w, "createEnemyAncient", x, y, boss(aggressive, isBoss, level));
}
// Shares the lowered patrol halfHeight of 10 with the ancient; a change meant for both has to be
// made in both rows. Its power of 23 is the highest here.
UnitPtr createEnemyBloodKing(World& w, double x, double y, bool aggressive, bool isBoss,
                             Level level) {
    return spawnNamed(w, "createEnemyBloodKing", x, y, boss(aggressive, isBoss, level));
}
// The only static boss with a moveSpeed and the default patrol. Making it dynamic would also call
// for a look at its solid hurt box, which spans y -37 to 3.
UnitPtr createEnemyHuge(World& w, double x, double y, bool aggressive, bool isBoss, Level level) {
    return spawnNamed(w, "createEnemyHuge", x, y, boss(aggressive, isBoss, level));
}
// Its first sequence is "right" and not "idle", so the sheet must keep a sequence of that name, as
// must the warlock's.
UnitPtr createEnemyCaged(World& w, double x, double y, bool aggressive, bool isBoss, Level level) {
    return spawnNamed(w, "createEnemyCaged", x, y, boss(aggressive, isBoss, level));
}
// The only boss whose str rises by two in hard mode, 20 to 22; the others gain one.
UnitPtr createEnemyWarlock(World& w, double x, double y, bool aggressive, bool isBoss,
                           Level level) {
    return spawnNamed(w, "createEnemyWarlock", x, y, boss(aggressive, isBoss, level));
}
// The key, the sheet "medium" and the type mediumGreen do not line up, so find this row by its
// key. Code that tests UnitType::medium is dealing with the red monster.
UnitPtr createEnemyMedium(World& w, double x, double y, bool aggressive, bool isBoss, Level level) {
    return spawnNamed(w, "createEnemyMedium", x, y, boss(aggressive, isBoss, level));
}
// Its def rises by two in hard mode, 8 to 10, where the wizard and the scavenger gain one; gear
// stays at 14. Its attack speed drops by 300, from 2400 to 2100, as does the wizard's, the largest
// cut in the table.
UnitPtr createEnemyMediumRed(World& w, double x, double y, bool aggressive, bool isBoss,
                             Level level) {
    return spawnNamed(w, "createEnemyMediumRed", x, y, boss(aggressive, isBoss, level));
}
// Hard mode leaves gear out, so it stays at 14 while def goes from 10 to 11 and str from 21 to 22.
UnitPtr createEnemyWizardRed(World& w, double x, double y, bool aggressive, bool isBoss,
                             Level level) {
    return spawnNamed(w, "createEnemyWizardRed", x, y, boss(aggressive, isBoss, level));
}
// The only row here that sets keepsFar itself. Its hurt box has a density of 10, against 1 for the
// other bosses' hurt boxes, while its base is a small circle of radius 5, so the hurt box carries
// most of the mass.
UnitPtr createEnemyScavengerBlue(World& w, double x, double y, bool aggressive, bool isBoss,
                                 Level level) {
    return spawnNamed(w, "createEnemyScavengerBlue", x, y, boss(aggressive, isBoss, level));
}

}  // namespace game
