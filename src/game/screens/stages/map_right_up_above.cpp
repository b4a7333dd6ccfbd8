// The Blood King's screen north of stage 8: he waits in the walled south-east corner, reached by
// one passage from the north that a lava bars and his one-post wall closes during the fight;
// three lavas bar the way in from stage 8.
#include "game/props/constructors.hpp"
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr ExitRow kExits[] = {
    {.area = {615, 1070, 168, 10}, .toStage = 8, .heroY = 60, .robotY = 70},
    {.area = {0, 93, 30, 35}, .toStage = 14, .heroX = 1580, .robotX = 1570},
    // Stage 14's block posts stand across x 1570 to 1628 of this way in: the hero comes in just
    // west of them, where he stands free whether they stand or not.
    {.area = {0, 770, 10, 150}, .toStage = 14, .heroX = 1545, .robotX = 1535},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int from = 0, int to = 1) {
    return {.constructor = constructor, .at = where, .level = base(from, to)};
}

// Once the Caged boss has fallen a blood moon brings daggers, one into the king's corner.
constexpr UnitSpot kBloodMoonGuards[] = {
    at("createEnemyDagger", {200, 880}, 1, 2),  at("createEnemyDagger", {400, 300}, 1, 2),
    at("createEnemyDagger", {880, 190}, 1, 2),  at("createEnemyDagger", {1210, 400}, 1, 2),
    at("createEnemyDagger", {1250, 770}, 1, 2),
};

constexpr UnitSpot kWestCampGuards[] = {
    at("createEnemyGhoul", {260, 160}),
    at("createEnemyGhoul", {300, 170}, 0, 2),
    at("createEnemyGhoul", {340, 160}),
};
constexpr UnitSpot kEastCampGuards[] = {
    at("createEnemyGhoul", {1190, 85}),
    at("createEnemyGhoul", {1220, 90}, 0, 2),
    at("createEnemyGhoul", {1260, 85}),
    at("createEnemyTrashRed", {1300, 95}),
};
// The eastern camp has two tents over one chest.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent2Dark", .at = {300, 130}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {300, 145},
               .treasure = "gold",
               .treasureKey = "fifteen"},
     .guards = kWestCampGuards},
    {.tent = {.constructor = "createCampEnemyTent2Dark", .at = {1220, 55}}},
    {.tent = {.constructor = "createCampEnemyTent3", .at = {1280, 85}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {1220, 70},
               .treasure = "lithium",
               .treasureKey = "secondfifteen"},
     .guards = kEastCampGuards},
};

constexpr UnitSpot kEnemies[] = {
    at("createEnemyGhoul", {500, 450}),
    at("createEnemyGhoul", {850, 350}),
    at("createEnemyGhoul", {1300, 200}),
    at("createEnemyGhoul", {150, 700}),
    at("createEnemyGhoul", {700, 750}),
    at("createEnemyGhoul", {1450, 500}, 0, 2),
    at("createEnemyGhoul", {930, 800}, 0, 2),
    at("createEnemySpitter", {400, 150}),
    at("createEnemySpitter", {1000, 120}),
    at("createEnemySpitter", {550, 650}, 0, 2),
    at("createEnemySpitter", {850, 550}, 0, 2),
    at("createEnemySpitter", {1500, 200}, 0, 2),
    at("createEnemyWasp", {300, 450}),
    at("createEnemyWasp", {1200, 300}),
    at("createEnemyWasp", {700, 880}, 0, 2),
    at("createEnemySummoner", {1300, 750}),
    at("createEnemySummoner", {1450, 950}, 0, 2),
    at("createEnemySummoner", {450, 1000}, 0, 2),
    at("createEnemyTrashRed", {150, 1000}),
    at("createEnemyTrashRed", {900, 1000}),
    at("createEnemyTrashRed", {1100, 400}, 0, 2),
};

// The king's wall: one post in the mouth of the passage into his corner.
constexpr MapPoint kBossWallPost[] = {{1122, 650}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("bloodKing"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossWallPost},
};

// The lavas numbered 2 come before the one numbered 3, so that a build with both leaves the
// screen's lava number at 3; both numbers offer a talk when touched.
constexpr PropSpot lava(MapPoint where, int number, std::string_view key) {
    return {.constructor = "createBgBurningLava",
            .at = where,
            .number = number,
            .when = gateClosed(key)};
}
constexpr PropSpot kKeyItems[] = {
    lava({642, 990}, 2, "rightUpAboveDown"),
    lava({704, 990}, 2, "rightUpAboveDown"),
    lava({766, 990}, 2, "rightUpAboveDown"),
    lava({1125, 540}, 3, "rightUpAboveMiddle"),
};

// Where the scenery goes: the open north and west, the middle field west of the king's corner.
// Nothing solid is scattered into the corner, its passage or the way up from stage 8.
constexpr MapRect kNorth{40, 40, 1540, 400};
constexpr MapRect kWest{40, 440, 520, 440};
constexpr MapRect kMiddle{620, 440, 360, 400};
constexpr MapRect kWhole{};

constexpr ScatterSpot kScattered[] = {
    {"createBgGiganticSword", 1, kWest},
    {"createBgHand", 2, kNorth},
    {"createBgSkull", 1, kMiddle},
    {"createBgStatue", 2, kNorth},
    {"createBgCraftRed", 4, kWest},
    {"createBgBoneMedium", 1, kMiddle},
    {"createBgBoneBig", 1, kNorth},
    {"createBgTree1", 8, kWhole},
    {"createBgTree2Orange", 7, kWhole},
    {"createBgSmallTree", 3, kWest},
    {"createBgTreeSmall", 1, kWhole},
    {"createBgTree1Orange", 3, kWhole},
    {"createBgTree1Yellow", 1, kWhole},
    {"createBgTree2Yellow", 2, kWhole},
    {"createBgTree3Orange", 4, kWhole},
    {"createBgTreeMedium", 1, kWhole},
    {"createBgTreeMedium2Orange2", 4, kWhole},
    {"createBgTreeMediumOrange", 1, kWhole},
    {"createBgTreeMediumOrange2", 1, kWhole},
    {"createBgTreeSmallOrange", 2, kWhole},
    {"createBgTreeSmallOrange2", 2, kWhole},
    {"createBigTreeBundles2", 6, kWhole},
    {"createBigTreeBundles", 5, kWhole},
    {"createGrassBundles", 15, kWhole},
    {"createBigTreeBundles3Orange", 8, kWhole},
    {"createBigTreeBundles2Orange", 8, kWhole},
    {"createFox", 3, kNorth},
    {"createElk", 2, kWest},
    {"createDeer", 1, kMiddle},
};

// Smoke rises over the lavas and from the burnt ground of the king's corner.
constexpr MapPoint kSmoke[] = {
    {650, 960}, {760, 960}, {1130, 515}, {1300, 640}, {1480, 1000},
};
constexpr MapPoint kSmallSmoke[] = {{700, 965}, {1110, 530}, {1200, 1010}, {1560, 660}};
void smoke(World& w) {
    for (const MapPoint& p : kSmoke) createBgLavaSmoke(w, p.x, p.y);
    for (const MapPoint& p : kSmallSmoke) createBgLavaSmokeSmall(w, p.x, p.y);
}

}  // namespace

constexpr ScreenDef kMapRightUpAbove{.stage = 15,
                                     .builder = "buildMapRightUpAbove",
                                     .mapName = "mapRightUpAbove",
                                     .stem = "mapRightUpAbove",
                                     .word = "fifteen",
                                     .music = "mystery",
                                     .module = "roofRightUpAbove",
                                     .roofWall = false,
                                     .exits = kExits,
                                     .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                                                   .beaten = {"bloodKing", "tarnished"},
                                                   .drawTo = 2},
                                     .level = {.base = 11, .bloodMoonOnceBeaten = "caged"},
                                     .bloodMoonGuards = kBloodMoonGuards,
                                     .camps = kCamps,
                                     .enemies = kEnemies,
                                     .boss = BossSpot{.constructor = "createEnemyBloodKing",
                                                      .key = "bloodKing",
                                                      .level = 15,
                                                      .at = {1350, 850},
                                                      .markerOnceBeaten = "caged"},
                                     .gates = kGates,
                                     .keyItems = kKeyItems,
                                     .campfire = MapPoint{1000, 400},
                                     .scattered = kScattered,
                                     .extra = smoke};

}  // namespace game
