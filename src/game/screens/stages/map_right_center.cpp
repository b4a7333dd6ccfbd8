// East of the hub: a grass and cactus field round the Tarnished's walled arena, which stays
// sealed while the Blood King lives; rocks close the ways east and south, and a dungeon entrance
// in the north-east leads underground.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// The arena's long north and south walls; its east and west sides are the gates' columns.
constexpr WallBox kWallBoxes[] = {
    {.area = {702, 396, 468, 38}, .isMapObject2 = true},
    {.area = {702, 721, 468, 38}, .isMapObject2 = true},
};

constexpr ExitRow kExits[] = {
    {.area = {0, 380, 10, 220}, .toStage = 2, .heroX = 1560, .robotX = 1550},
    {.area = {1610, 680, 10, 140},
     .toStage = 10,
     .heroX = 60,
     .heroY = 750,
     .robotX = 70,
     .robotY = 740},
    {.area = {1388, 1070, 200, 10}, .toStage = 9, .heroY = 60, .robotY = 70},
    {.area = {1498, 75, 21, 26},
     .toStage = 24,
     .heroX = 330,
     .heroY = 1530,
     .robotX = 340,
     .robotY = 1540,
     .setsUnderGround = true},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int from, int to) {
    return {.constructor = constructor, .at = where, .level = base(from, to)};
}

// Once the Tarnished has fallen a blood moon brings daggers, two of them into the open arena.
constexpr UnitSpot kBloodMoonGuards[] = {
    at("createEnemyDagger", {800, 500}, 1, 2), at("createEnemyDagger", {1100, 620}, 1, 2),
    at("createEnemyDagger", {390, 400}, 1, 2), at("createEnemyDagger", {1370, 400}, 1, 2),
    at("createEnemyDagger", {700, 120}, 1, 2),
};

// A camp guard stands still until the hero comes near.
constexpr UnitSpot guard(MapPoint where) {
    return {.constructor = "createEnemyBlob",
            .at = where,
            .level = base(0, 1),
            .state = EnemyState::idle};
}
constexpr UnitSpot kNorthCampGuards[] = {
    guard({630, 110}),
    guard({675, 120}),
    guard({720, 105}),
    guard({690, 135}),
    at("createEnemyWheel", {725, 130}, 0, 1),
};
constexpr UnitSpot kEastCampGuards[] = {
    guard({1470, 420}),
    guard({1500, 440}),
    guard({1540, 440}),
    guard({1570, 420}),
};
// The northern camp has two tents: the first stands alone, the chest and its guards come with
// the second.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent1Dark", .at = {660, 80}}},
    {.tent = {.constructor = "createCampEnemyTent1Dark", .at = {720, 75}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {690, 85},
               .treasure = "silver",
               .treasureKey = "four"},
     .guards = kNorthCampGuards},
    {.tent = {.constructor = "createCampEnemyTent1Dark", .at = {1520, 400}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {1520, 410},
               .treasure = "iron",
               .treasureKey = "secondfour"},
     .guards = kEastCampGuards},
};

// The field's own, out of the arena and off the ways in.
constexpr UnitSpot kEnemies[] = {
    at("createEnemyWasp", {420, 470}, 0, 2),   at("createEnemyWasp", {1320, 560}, 0, 2),
    at("createEnemyWasp", {800, 880}, 0, 2),   at("createEnemyWasp", {250, 420}, 0, 1),
    at("createEnemyWasp", {760, 300}, 0, 1),   at("createEnemyWasp", {1080, 320}, 0, 1),
    at("createEnemyWasp", {1420, 280}, 0, 1),  at("createEnemyWasp", {1180, 880}, 0, 1),
    at("createEnemyWasp", {300, 980}, 0, 1),   at("createEnemyBlob", {560, 620}, 0, 1),
    at("createEnemyBlob", {1000, 120}, 0, 1),  at("createEnemyBlob", {1430, 620}, 0, 1),
    at("createEnemyBlob", {160, 760}, 0, 1),   at("createEnemyTick", {420, 220}, 0, 1),
    at("createEnemyTick", {1080, 200}, 0, 1),  at("createEnemyTick", {700, 960}, 0, 1),
    at("createEnemyTick", {1460, 900}, 0, 1),  at("createEnemySlime", {200, 600}, 0, 1),
    at("createEnemySlime", {1300, 680}, 0, 1), at("createEnemySlime", {500, 760}, 0, 1),
    at("createEnemyWheel", {1000, 830}, 0, 1),
};

// The arena's two open sides. The boss wall closes them behind the hero when the Tarnished
// turns on him; it is defined on every build, also once nobody is left to raise it.
constexpr MapPoint kBossWallPosts[] = {
    {1195, 450}, {1192, 490}, {1196, 530}, {1200, 570}, {1195, 610}, {1193, 650},
    {1197, 690}, {1195, 730}, {685, 450},  {683, 490},  {681, 530},  {684, 570},
    {681, 610},  {684, 650},  {687, 690},  {685, 730},
};
// While the Blood King lives the arena is sealed on every build; nothing on this screen opens
// the seal, and once he has fallen it is no longer placed.
constexpr MapPoint kSealPosts[] = {
    {1195, 450}, {1200, 490}, {1195, 530}, {1190, 570}, {1195, 610}, {1200, 650},
    {1195, 690}, {1190, 730}, {685, 450},  {682, 490},  {680, 530},  {675, 570},
    {680, 610},  {685, 650},  {680, 690},  {685, 730},
};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossWallPosts},
    {.lock = AreaLock::area2,
     .when = bossAlive("bloodKing"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kSealPosts},
};

// Five big rocks that only the bigger bomb breaks close the way east; seven small rocks that any
// bomb breaks close the way south. One rock of a row broken opens its way for good.
constexpr PropSpot bigRock(MapPoint where) {
    return {.constructor = "createBgBigRock",
            .at = where,
            .number = 5,
            .when = gateClosed("rightCenterRight")};
}
constexpr PropSpot smallRock(MapPoint where) {
    return {.constructor = "createBgSmallRock",
            .at = where,
            .number = 5,
            .when = gateClosed("rightCenterDown")};
}
constexpr PropSpot kKeyItems[] = {
    bigRock({1570, 700}),    bigRock({1565, 730}),    bigRock({1560, 760}),
    bigRock({1565, 790}),    bigRock({1570, 820}),    smallRock({1420, 1040}),
    smallRock({1445, 1037}), smallRock({1470, 1033}), smallRock({1495, 1030}),
    smallRock({1520, 1033}), smallRock({1545, 1036}), smallRock({1570, 1040}),
};

// The dungeon entrance around the way down.
constexpr PropSpot kProps[] = {
    {.constructor = "createBgDungeonEntrance", .at = {1490, 80}},
};

constexpr MapPoint kGiganticSword[] = {{325, 550}};
constexpr MapPoint kHandsGrass[] = {{185, 345}, {180, 850}, {1110, 80},
                                    {285, 55},  {855, 100}, {335, 280}};
constexpr MapPoint kStatuesGrass[] = {{720, 880}, {1335, 750}, {485, 110}, {150, 670}};
constexpr MapPoint kSkullsGrass[] = {{1240, 310}, {195, 100}, {240, 685}};
constexpr MapPoint kCacti[] = {{220, 460}, {510, 925}, {1355, 680}, {1260, 360}};
// Without a number: the bigger bomb breaks them and they stand again at the next build.
constexpr MapPoint kLooseBigRocks[] = {{415, 640}, {300, 1000}, {925, 905}};
constexpr MapPoint kTrees1[] = {{320, 195}, {1180, 980}, {100, 1005}, {435, 865},
                                {960, 335}, {65, 310},   {310, 410}};
constexpr MapPoint kSmallTrees[] = {{70, 950}, {75, 675}, {580, 725}, {680, 830}};
constexpr MapPoint kTrees3Orange[] = {{1370, 615}, {985, 960}, {435, 50}, {1435, 700}};
constexpr MapPoint kTrees2Yellow[] = {{345, 470}, {1280, 955}};
constexpr MapPoint kSmallOrange[] = {{250, 535}, {1330, 890}};
constexpr MapPoint kSmallOrange2[] = {{1550, 490}, {1385, 80}};
constexpr MapPoint kTree1Orange[] = {{515, 830}};
constexpr MapPoint kTree1Yellow[] = {{70, 175}};
constexpr MapPoint kGreenGrass[] = {{1320, 275}, {770, 220}, {1140, 220}, {460, 385},
                                    {620, 610},  {370, 940}, {865, 830},  {790, 70},
                                    {1285, 105}, {335, 660}, {1465, 170}, {1240, 65}};
constexpr MapPoint kCactusBundles[] = {
    {1430, 355}, {1320, 460}, {330, 110}, {750, 805}, {1110, 805}};
constexpr MapPoint kCactusBundles2[] = {
    {1530, 610}, {280, 795}, {155, 945}, {1540, 285}, {425, 1020}};
constexpr MapPoint kBigTrees[] = {{100, 100}, {620, 210},  {40, 860},  {1005, 240},
                                  {840, 305}, {1205, 790}, {1065, 905}};
constexpr MapPoint kBigTrees2[] = {{515, 540}, {1560, 185}, {645, 340}, {1405, 505}, {205, 185}};
constexpr MapPoint kBigTrees3Orange[] = {{235, 1030}, {140, 500}, {1180, 125}, {1350, 195}};
constexpr MapPoint kBigTrees2Orange[] = {{430, 310}, {230, 915}, {1160, 305}, {910, 160},
                                         {575, 90},  {515, 225}, {805, 965},  {655, 1035}};
constexpr MapPoint kBigTreesOrange[] = {{555, 1000}, {420, 770}, {1255, 610},
                                        {1445, 785}, {60, 775},  {1535, 950}};
constexpr BundleSpot kScenery[] = {
    {"createBgGiganticSword", kGiganticSword},
    {"createBgHandGrass", kHandsGrass},
    {"createBgStatueGrass", kStatuesGrass},
    {"createBgSkullGrass", kSkullsGrass},
    {"createBgCactus", kCacti},
    {"createBgBigRock", kLooseBigRocks},
    {"createGreenGrassBundles", kGreenGrass},
    {"createCactusBundles", kCactusBundles},
    {"createCactusBundles2", kCactusBundles2},
    {"createBigTreeBundles", kBigTrees},
    {"createBigTreeBundles2", kBigTrees2},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
    {"createBgTree1", kTrees1},
    {"createBgSmallTree", kSmallTrees},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTree2Yellow", kTrees2Yellow},
    {"createBgTreeSmallOrange", kSmallOrange},
    {"createBgTreeSmallOrange2", kSmallOrange2},
    {"createBgTree1Orange", kTree1Orange},
    {"createBgTree1Yellow", kTree1Yellow},
};

constexpr UnitSpot kAnimals[] = {
    {.constructor = "createFox", .at = {130, 250}},
    {.constructor = "createFox", .at = {1250, 1000}},
    {.constructor = "createFox", .at = {560, 440}},
    {.constructor = "createElk", .at = {350, 850}},
    {.constructor = "createElk", .at = {1500, 520}},
    {.constructor = "createDeer", .at = {1100, 1000}},
};

}  // namespace

constexpr ScreenDef kMapRightCenter{
    .stage = 4,
    .builder = "buildMapRightCenter",
    .mapName = "mapRightCenter",
    .stem = "mapRightCenter",
    .word = "four",
    .music = "mystery",
    .module = "roofRightCenter",
    .roofLayer = ScreenLayer::effects,
    .wallBoxes = kWallBoxes,
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                  .beaten = {"bloodKing", "tarnished"},
                  .drawTo = 1},
    .level = {.base = 15, .bloodMoonOnceBeaten = "tarnished"},
    .bloodMoonGuards = kBloodMoonGuards,
    .camps = kCamps,
    .enemies = kEnemies,
    // The marker points here only once the Blood King is dead and the arena open.
    .boss = BossSpot{.constructor = "createEnemyTarnished",
                     .key = "tarnished",
                     .level = 16,
                     .at = {850, 600},
                     .markerOnceBeaten = "bloodKing"},
    .gates = kGates,
    .keyItems = kKeyItems,
    .campfire = MapPoint{900, 1000},
    .props = kProps,
    .bundles = kScenery,
    .animals = kAnimals};

}  // namespace game
