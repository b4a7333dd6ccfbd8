// The Dark Hunter's dead end south of stage 4, reached only through its top edge: his pocket in
// the south-west, a branch gate the blue fire burns in the south-east and a ridge gate in the
// north-west that pole tank 6 opens.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// The blocks round the Dark Hunter's pocket: patrols turn back at them, shots fly over. The boss
// wall's first two posts stand on the north-eastern one, their bodies closing the way beside it.
constexpr WallBox kWallBoxes[] = {
    {.area = {322.5, 782, 155, 170}, .wall = false, .isMapObject = true},
    {.area = {400, 992, 100, 80}, .wall = false, .isMapObject = true},
    {.area = {440, 785, 230, 100}, .wall = false, .isMapObject = true},
};

constexpr ExitRow kExits[] = {
    {.area = {1390, 0, 200, 10}, .toStage = 4, .heroY = 1020, .robotY = 1010},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int from, int to) {
    return {.constructor = constructor, .at = where, .level = base(from, to)};
}

// Once the Dark Hunter has fallen a blood moon brings daggers, one into his pocket and one
// behind the branch gate.
constexpr UnitSpot kBloodMoonGuards[] = {
    at("createEnemyDagger", {1300, 450}, 1, 2), at("createEnemyDagger", {770, 470}, 1, 2),
    at("createEnemyDagger", {600, 970}, 1, 2),  at("createEnemyDagger", {1300, 950}, 1, 2),
    at("createEnemyDagger", {160, 580}, 1, 2),
};

// A camp guard stands still until the hero comes near.
constexpr UnitSpot guard(std::string_view constructor, MapPoint where) {
    return {
        .constructor = constructor, .at = where, .level = base(0, 1), .state = EnemyState::idle};
}
constexpr UnitSpot kCampGuards[] = {
    guard("createEnemyStorm", {110, 215}), guard("createEnemyStorm", {160, 220}),
    guard("createEnemyStorm", {230, 210}), guard("createEnemyBlob", {130, 190}),
    guard("createEnemyBlob", {190, 195}),
};
// The chest by the Dark Hunter stands alone, without tent or guards; the north-western camp's
// tents stand always, its chest and guards while the chest is shut.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createBgTeasureBox3",
              .at = {285, 960},
              .treasure = "metal",
              .treasureKey = "nine",
              .when = {{"treasure", "nine"}}}},
    {.tent = {.constructor = "createCampEnemyTent2Dark", .at = {180, 145}}},
    {.tent = {.constructor = "createCampEnemyTent3", .at = {100, 155}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {180, 170},
               .treasure = "gem",
               .treasureKey = "secondnine"},
     .guards = kCampGuards},
};

// The field's own; two wait behind the ridge gate and two behind the branch gate.
constexpr UnitSpot kEnemies[] = {
    at("createEnemyWarden", {800, 200}, 0, 2),  at("createEnemyWarden", {1100, 520}, 0, 2),
    at("createEnemyWarden", {560, 700}, 0, 2),  at("createEnemyWarden", {1480, 900}, 0, 2),
    at("createEnemyWarden", {580, 100}, 0, 1),  at("createEnemyWarden", {300, 620}, 0, 1),
    at("createEnemyWarden", {1200, 300}, 0, 1), at("createEnemyWarden", {1000, 880}, 0, 1),
    at("createEnemyWarden", {1500, 400}, 0, 1), at("createEnemyStorm", {480, 140}, 0, 2),
    at("createEnemyStorm", {1000, 150}, 0, 2),  at("createEnemyStorm", {1180, 640}, 0, 2),
    at("createEnemyStorm", {400, 330}, 0, 1),   at("createEnemyStorm", {1400, 1000}, 0, 1),
    at("createEnemyBlob", {800, 560}, 0, 2),    at("createEnemyBlob", {1150, 1000}, 0, 2),
    at("createEnemyBlob", {200, 700}, 0, 1),    at("createEnemyBlob", {1300, 120}, 0, 1),
};

// The Dark Hunter's wall, a column east of him raised when he turns on the hero; its last post
// stands below the map's bottom edge.
constexpr MapPoint kBossWallPosts[] = {{660, 850},  {670, 890},  {680, 930}, {690, 970},
                                       {690, 1010}, {680, 1050}, {670, 810}, {660, 1090}};
// The branches burn into lava numbered 5 where they stood; the lock brings back the blue fire
// that burns them, on its hand.
constexpr MapPoint kBranches[] = {{1310, 730}, {1370, 730}, {1430, 730}, {1490, 730}};
constexpr PropSpot kBlueFire[] = {
    {.constructor = "createBgBlueFire",
     .at = {1190, 100},
     .number = 2,
     .keep = Keep::blueFireCarried},
};
// The north-western ridge gate, opened by the death of pole tank 6's enemy.
constexpr MapPoint kRidgePosts[] = {{390, 240}, {435, 240}, {480, 240}, {525, 240},
                                    {570, 240}, {615, 240}, {660, 240}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("darkHunter"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossWallPosts},
    {.lock = AreaLock::branchArea,
     .when = gateClosed("rightDownRight"),
     .constructor = "createBgBranchBlocker",
     .points = kBranches,
     .number = 5,
     .extras = kBlueFire},
    {.lock = AreaLock::area,
     .when = gateClosed("rightDownLeft"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kRidgePosts},
};

constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgHand", .at = {1190, 120}},
    {.constructor = "createBgPoleTank",
     .at = {220, 180},
     .number = 6,
     .when = gateClosed("rightDownLeft")},
};

constexpr MapPoint kGiganticSword[] = {{450, 75}};
constexpr MapPoint kGrass[] = {{885, 725},  {835, 250},  {150, 845},  {875, 160},  {745, 295},
                               {750, 920},  {340, 575},  {1360, 350}, {125, 1025}, {220, 1025},
                               {1230, 485}, {1385, 910}, {1120, 720}, {160, 485},  {1290, 860},
                               {220, 640},  {1190, 925}, {175, 275},  {105, 325},  {665, 590}};
constexpr MapPoint kBigTrees3Orange[] = {{810, 760}, {1050, 75}, {80, 575}, {1190, 830},
                                         {105, 770}, {60, 945},  {980, 760}};
constexpr MapPoint kBigTrees2Orange[] = {
    {770, 645}, {1300, 225}, {595, 515}, {1560, 535}, {1465, 300}};
constexpr MapPoint kBigTrees2[] = {{890, 645}, {310, 280}, {1475, 600}};
constexpr MapPoint kBigTrees[] = {{905, 820}, {335, 980}, {1565, 305}};
constexpr MapPoint kBigTreesOrange[] = {{585, 620}, {545, 900}, {1515, 800}};
constexpr MapPoint kBigTrees3[] = {{1250, 55}, {655, 375}};
constexpr MapPoint kTrees1[] = {{1420, 775}, {245, 550},  {965, 215},  {1305, 1015},
                                {1055, 830}, {665, 290},  {1080, 915}, {1170, 190},
                                {1575, 945}, {1105, 255}, {305, 155},  {1245, 590},
                                {1565, 215}, {595, 320},  {1350, 805}, {1160, 535}};
constexpr MapPoint kTrees2[] = {{455, 440}, {215, 750}, {970, 580}, {1380, 170},
                                {435, 690}, {830, 915}, {385, 400}};
constexpr MapPoint kSmallTrees[] = {{1080, 375}, {540, 290},  {350, 670}, {1115, 645},
                                    {80, 480},   {1185, 445}, {1340, 535}};
constexpr MapPoint kTrees3Orange[] = {{130, 390}, {1490, 950}, {1065, 745}, {600, 740}};
constexpr MapPoint kTrees2Orange[] = {{1145, 405}, {965, 480}};
constexpr MapPoint kTree1Orange2[] = {{790, 385}};
constexpr MapPoint kTreeMediumOrange2[] = {{130, 650}};
constexpr MapPoint kTreeMediumOrange[] = {{240, 90}};
constexpr BundleSpot kScenery[] = {
    {"createBgGiganticSword", kGiganticSword},
    {"createGrassBundles", kGrass},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundles2", kBigTrees2},
    {"createBigTreeBundles", kBigTrees},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
    {"createBigTreeBundles3", kBigTrees3},
    {"createBgTree1", kTrees1},
    {"createBgTree2", kTrees2},
    {"createBgSmallTree", kSmallTrees},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTree2Orange", kTrees2Orange},
    {"createBgTree1Orange2", kTree1Orange2},
    {"createBgTreeMediumOrange2", kTreeMediumOrange2},
    {"createBgTreeMediumOrange", kTreeMediumOrange},
};

constexpr UnitSpot kAnimals[] = {
    {.constructor = "createFox", .at = {700, 450}}, {.constructor = "createFox", .at = {1560, 620}},
    {.constructor = "createFox", .at = {150, 950}}, {.constructor = "createElk", .at = {870, 420}},
    {.constructor = "createElk", .at = {300, 520}},
};

}  // namespace

constexpr ScreenDef kMapRightDown{.stage = 9,
                                  .builder = "buildMapRightDown",
                                  .mapName = "mapRightDown",
                                  .stem = "mapRightDown",
                                  .word = "nine",
                                  .music = "mystery",
                                  .module = "roofRightDown",
                                  .roofLayer = ScreenLayer::effects,
                                  .roofWall = false,
                                  .wallBoxes = kWallBoxes,
                                  .exits = kExits,
                                  .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                                                .beaten = {"bloodKing", "darkHunter"},
                                                .drawTo = 1},
                                  .level = {.base = 15, .bloodMoonOnceBeaten = "darkHunter"},
                                  .bloodMoonGuards = kBloodMoonGuards,
                                  .camps = kCamps,
                                  .enemies = kEnemies,
                                  .boss = BossSpot{.constructor = "createEnemyDarkHunter",
                                                   .key = "darkHunter",
                                                   .level = 17,
                                                   .at = {460, 980}},
                                  .gates = kGates,
                                  .keyItems = kKeyItems,
                                  .campfire = MapPoint{900, 1000},
                                  .bundles = kScenery,
                                  .animals = kAnimals};

}  // namespace game
