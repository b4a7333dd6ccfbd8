// The harmless characters: four animals that wander the screens and the ten people of the hub.
// Neither fights, has statistics or a health bar; both leave the enemy list on their first frame.
#include "game/roster/constructors.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace game {
namespace {

using Mirror = EnemyRow::Mirror;

// An animal dies at one blow, leaving its pelt or skull, and wanders from creation, starting from
// "idle"; it has no patrol square and no state for the enemy steps.
EnemyRow animal(EnemyRow row) {
    row.role = EnemyRow::Role::Animal;
    row.reward = DeathReward::pelt;
    row.material = &kAnimalPelt;
    row.start = StartState::none;
    row.patrol = std::nullopt;
    row.startSequence = "idle";
    return row;
}
// Both of an animal's boxes are sensors, so the hero and the enemies walk through it.
BodyPart animalBox(double halfWidth, double halfHeight, double y) {
    return box(halfWidth, halfHeight, 0, y, 1, 1, 0);
}

// A townsperson stands where it is placed for the life of the screen, playing one sequence: a
// talk range around a solid base, and nothing for the enemy steps.
EnemyRow townsperson(EnemyRow row) {
    row.role = EnemyRow::Role::Townsperson;
    row.body = platform::BodyType::Static;
    row.start = StartState::none;
    row.patrol = std::nullopt;
    return row;
}
// The round talk ranges and bases of the stall keepers.
BodyPart stallCircle(double r) {
    return circle(r, 1, 0, 0.1);
}
// The base under a townsperson drawn in a box: heavy, without grip or bounce.
BodyPart heavyBase(double halfWidth, double halfHeight, double x) {
    return box(halfWidth, halfHeight, x, 0, 10, 0, 0);
}

const EnemyRow kRows[] = {
    animal({.type = UnitType::deer,
            .constructor = "createDeer",
            .sheet = "deer",
            .anchorX = 0.4,
            .anchorY = 0.88,
            .feet = animalBox(11, 3, 0),
            .hurt = animalBox(12, 11, -11),
            .wander = {.length = 50, .fromMs = 1500, .toMs = 2500},
            .noticeSound = "deer"}),
    animal({.type = UnitType::elk,
            .constructor = "createElk",
            .sheet = "elk",
            .anchorX = 0.45,
            .anchorY = 0.88,
            .feet = animalBox(9, 3, 0),
            .hurt = animalBox(10, 9, -9),
            .wander = {.length = 40},
            .noticeSound = "deer"}),
    animal({.type = UnitType::fox,
            .constructor = "createFox",
            .sheet = "fox",
            .anchorX = 0.45,
            .anchorY = 0.88,
            .feet = animalBox(7, 2, 0),
            .hurt = animalBox(8, 5, -5),
            .noticeSound = "fox"}),
    animal({.type = UnitType::rat,
            .constructor = "createRat",
            .sheet = "rat",
            .anchorX = 0.45,
            .anchorY = 0.88,
            .feet = animalBox(4, 2, 0),
            .hurt = animalBox(5, 3, -3),
            .noticeSound = "mouse"}),

    // The merchant's sheet holds him in three colours; the hub shows the green one.
    townsperson({.type = UnitType::merchant,
                 .constructor = "createEnemyMerchantGreen",
                 .sheet = "merchant",
                 .startSequence = "green",
                 .anchorY = 0.75,
                 .feet = stallCircle(20),
                 .hurt = stallCircle(8)}),
    townsperson({.type = UnitType::grandma,
                 .constructor = "createEnemyMerchantFruit",
                 .sheet = "grandma",
                 .startSequence = "idle",
                 .anchorX = 0.63,
                 .anchorY = 0.8,
                 .feet = stallCircle(16),
                 .hurt = stallCircle(5)}),
    townsperson({.type = UnitType::merchantBread,
                 .constructor = "createEnemyMerchantBread",
                 .sheet = "merchantBread",
                 .startSequence = "red",
                 .anchorX = 0.45,
                 .anchorY = 0.9,
                 .feet = stallCircle(16),
                 .hurt = stallCircle(6)}),
    townsperson({.type = UnitType::skullVendor,
                 .constructor = "createEnemyMerchantSkull",
                 .sheet = "skullVendor",
                 .startSequence = "idle",
                 .anchorX = 0.45,
                 .anchorY = 0.7,
                 .feet = stallCircle(20),
                 .hurt = stallCircle(8)}),
    // The scavenger, the flamer and the old man stand facing left.
    townsperson({.type = UnitType::scavengerNpc,
                 .constructor = "createEnemyScavengerNpc",
                 .sheet = "scavengerNpc",
                 .startSequence = "idle",
                 .mirror = Mirror::always,
                 .anchorX = 0.45,
                 .anchorY = 0.7,
                 .feet = stallCircle(20),
                 .hurt = stallCircle(8)}),
    townsperson({.type = UnitType::blacksmith,
                 .constructor = "createEnemyBlacksmith",
                 .sheet = "blacksmith",
                 .startSequence = "idle",
                 .anchorY = 0.82,
                 .feet = box(26, 25, 3, -14),
                 .hurt = heavyBase(22, 7, 3)}),
    townsperson({.type = UnitType::bunny,
                 .constructor = "createEnemyBunnyLady",
                 .sheet = "bunny",
                 .startSequence = "idle",
                 .anchorY = 0.82,
                 .feet = box(14, 15, 3, -5),
                 .hurt = heavyBase(10, 4, 3)}),
    townsperson({.type = UnitType::flamer,
                 .constructor = "createEnemyFlamer",
                 .sheet = "flamer",
                 .startSequence = "idle",
                 .mirror = Mirror::always,
                 .anchorY = 0.82,
                 .feet = box(14, 15, 3, -5),
                 .hurt = heavyBase(10, 4, 3)}),
    townsperson({.type = UnitType::oldMan,
                 .constructor = "createEnemyOldMan",
                 .sheet = "oldMan",
                 .startSequence = "idle",
                 .mirror = Mirror::always,
                 .anchorY = 0.82,
                 .feet = box(14, 15, 3, -5),
                 .hurt = heavyBase(10, 4, 3)}),
    // The crafter's bench stretches to his left.
    townsperson({.type = UnitType::crafter,
                 .constructor = "createEnemyCrafter",
                 .sheet = "crafter",
                 .startSequence = "idle",
                 .anchorX = 0.7,
                 .anchorY = 0.88,
                 .feet = box(40, 20, -22, -12),
                 .hurt = heavyBase(36, 4, -20)}),
};

}  // namespace

std::span<const EnemyRow> animalTownspersonRows() {
    return kRows;
}

UnitPtr createDeer(World& w, double x, double y) {
    return spawnNamed(w, "createDeer", x, y);
}
UnitPtr createElk(World& w, double x, double y) {
    return spawnNamed(w, "createElk", x, y);
}
UnitPtr createFox(World& w, double x, double y) {
    return spawnNamed(w, "createFox", x, y);
}
UnitPtr createRat(World& w, double x, double y) {
    return spawnNamed(w, "createRat", x, y);
}
UnitPtr createEnemyMerchantGreen(World& w, double x, double y) {
    return spawnNamed(w, "createEnemyMerchantGreen", x, y);
}
UnitPtr createEnemyMerchantFruit(World& w, double x, double y) {
    return spawnNamed(w, "createEnemyMerchantFruit", x, y);
}
UnitPtr createEnemyMerchantBread(World& w, double x, double y) {
    return spawnNamed(w, "createEnemyMerchantBread", x, y);
}
UnitPtr createEnemyMerchantSkull(World& w, double x, double y) {
    return spawnNamed(w, "createEnemyMerchantSkull", x, y);
}
UnitPtr createEnemyScavengerNpc(World& w, double x, double y) {
    return spawnNamed(w, "createEnemyScavengerNpc", x, y);
}
UnitPtr createEnemyBlacksmith(World& w, double x, double y) {
    return spawnNamed(w, "createEnemyBlacksmith", x, y);
}
UnitPtr createEnemyBunnyLady(World& w, double x, double y) {
    return spawnNamed(w, "createEnemyBunnyLady", x, y);
}
UnitPtr createEnemyFlamer(World& w, double x, double y) {
    return spawnNamed(w, "createEnemyFlamer", x, y);
}
UnitPtr createEnemyOldMan(World& w, double x, double y) {
    return spawnNamed(w, "createEnemyOldMan", x, y);
}
UnitPtr createEnemyCrafter(World& w, double x, double y) {
    return spawnNamed(w, "createEnemyCrafter", x, y);
}

}  // namespace game
