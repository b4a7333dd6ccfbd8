// The dry far east between stages 4, 11 and 12: a small camp in the north, a ridge gate before the
// western way south that pole tank 9 opens, and a bow of posts round the story dirt in the east
// that only the hook bomb's blast on rocket activator 1 opens.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// A block west of the western way south: patrols turn back at it, shots fly over.
constexpr WallBox kWallBoxes[] = {
    {.area = {875, 970, 70, 120}, .wall = false, .isMapObject = true},
};

constexpr ExitRow kExits[] = {
    {.area = {0, 670, 10, 170}, .toStage = 4, .heroX = 1560, .robotX = 1550},
    {.area = {945, 1070, 215, 10}, .toStage = 11, .heroY = 60, .robotY = 70},
    {.area = {1340, 1070, 270, 10}, .toStage = 11, .heroY = 60, .robotY = 70},
    {.area = {1230, 0, 370, 10}, .toStage = 12, .heroY = 1020, .robotY = 1010},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int from, int to) {
    return {.constructor = constructor, .at = where, .level = base(from, to)};
}

// Under a blood moon five daggers come, one of them behind the ridge gate.
constexpr UnitSpot kBloodMoonGuards[] = {
    at("createEnemyDagger", {300, 600}, 1, 2),   at("createEnemyDagger", {700, 420}, 1, 2),
    at("createEnemyDagger", {1150, 320}, 1, 2),  at("createEnemyDagger", {1300, 820}, 1, 2),
    at("createEnemyDagger", {1080, 1010}, 1, 2),
};

// The mechs of the camp stand still until the hero comes near; its wheels roll about.
constexpr UnitSpot mech(MapPoint where) {
    return {.constructor = "createEnemyMech",
            .at = where,
            .level = base(0, 1),
            .state = EnemyState::idle};
}
constexpr UnitSpot kCampGuards[] = {
    mech({1020, 120}),
    mech({1080, 170}),
    mech({1140, 170}),
    at("createEnemyWheel", {1050, 150}, 0, 1),
    at("createEnemyWheel", {1120, 140}, 0, 1),
};
// The dark tent stands alone, the gold chest in the north-east corner without guards; the spinel
// chest and its guards come with the second tent while the chest is shut.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent1Dark", .at = {1060, 110}}},
    {.tent = {.constructor = "createBgTeasureBox3",
              .at = {1580, 130},
              .treasure = "gold",
              .treasureKey = "ten",
              .when = {{"treasure", "ten"}}}},
    {.tent = {.constructor = "createCampEnemyTent1", .at = {1120, 105}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {1090, 125},
               .treasure = "spinel",
               .treasureKey = "secondten"},
     .guards = kCampGuards},
};

// The field's own: two pairs of stronger tanks hold the south-east and the north-east; one tank
// waits behind the ridge gate. The rocket activator stands above the posts it opens.
constexpr UnitSpot kEnemies[] = {
    at("createEnemyWheel", {300, 150}, 0, 1),
    at("createEnemyWheel", {420, 420}, 0, 1),
    at("createEnemyWheel", {700, 650}, 0, 1),
    at("createEnemyWheel", {1000, 700}, 0, 1),
    at("createEnemyWheel", {150, 950}, 0, 1),
    at("createEnemyWheel", {1300, 250}, 0, 1),
    at("createEnemyWheel", {1280, 800}, 0, 1),
    at("createEnemyMech", {250, 560}, 0, 1),
    at("createEnemyMech", {650, 330}, 0, 1),
    at("createEnemyMech", {880, 420}, 0, 1),
    at("createEnemyMech", {1150, 450}, 0, 1),
    at("createEnemyMech", {1350, 580}, 0, 1),
    at("createEnemyMech", {1500, 720}, 0, 1),
    at("createEnemyMech", {420, 980}, 0, 1),
    at("createEnemyMech", {1050, 830}, 0, 1),
    at("createEnemyBallTank", {150, 300}, 0, 1),
    at("createEnemyBallTank", {430, 650}, 0, 1),
    at("createEnemyBallTank", {800, 560}, 0, 1),
    at("createEnemyBallTank", {1200, 620}, 0, 1),
    at("createEnemyBallTank", {1050, 1010}, 0, 1),
    at("createEnemyBallTank", {720, 850}, 0, 1),
    at("createEnemyBallTank", {850, 150}, 0, 1),
    at("createEnemyBallTank", {1420, 880}, 1, 2),
    at("createEnemyBallTank", {1500, 900}, 1, 2),
    at("createEnemyBallTank", {1250, 250}, 1, 3),
    at("createEnemyBallTank", {1520, 250}, 1, 3),
    {.constructor = "createEnemyRocketActivator",
     .at = {1390, 320},
     .level = noLevel(),
     .number = 1,
     .when = gateClosed("farRightCenterRight")},
};

// The ridge gate north of the western way south, opened by the death of pole tank 9's enemy.
constexpr MapPoint kRidgePosts[] = {{935, 950},  {982, 950},  {1029, 950},
                                    {1076, 950}, {1123, 950}, {1170, 950}};
// The bow of small posts that closes the dirt's hollow.
constexpr MapPoint kSmallPosts[] = {{1390, 440}, {1415, 420}, {1440, 400},
                                    {1470, 400}, {1495, 420}, {1520, 440}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::area,
     .when = gateClosed("farRightCenterDown"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kRidgePosts},
    {.lock = AreaLock::smallArea,
     .when = gateClosed("farRightCenterRight"),
     .constructor = "createBgCratesmallBlocker",
     .points = kSmallPosts},
};

constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgPoleTank",
     .at = {780, 940},
     .number = 9,
     .when = gateClosed("farRightCenterDown")},
    {.constructor = "createBgDirt", .at = {1450, 395}, .when = gateClosed("farRightCenterRight")},
};

constexpr MapPoint kHandsGrass[] = {{560, 390}, {1250, 380}, {180, 470}, {820, 760}, {1450, 600}};
constexpr MapPoint kSkullsGrass[] = {{1000, 380}, {330, 960}};
constexpr MapPoint kStonePillars[] = {{400, 300}, {1150, 780}, {640, 700}};
constexpr MapPoint kGiganticSword[] = {{470, 130}};
// Without a number: the bigger bomb breaks it and it stands again at the next build.
constexpr MapPoint kBigRock[] = {{1000, 250}};
// Three stand on one point, to be harvested there three times.
constexpr MapPoint kMediumRocks[] = {{600, 620}, {600, 620}, {600, 620}, {1300, 500},
                                     {150, 800}, {900, 160}, {1480, 800}};
constexpr MapPoint kCacti[] = {{350, 700}, {1100, 660}, {800, 420}};
constexpr MapPoint kDryTrees[] = {{120, 130}, {620, 250},  {980, 820}, {1380, 160},
                                  {250, 650}, {1540, 360}, {860, 660}};
constexpr MapPoint kTrees3Orange[] = {{200, 400}, {900, 300}, {1250, 900}, {540, 880}};
constexpr MapPoint kTrees2[] = {{700, 250}, {1220, 160}, {380, 800}, {1560, 520}};
constexpr MapPoint kTrees1[] = {{100, 500}, {1050, 600}, {760, 1000}};
constexpr MapPoint kTree1Orange2[] = {{1400, 650}, {300, 230}};
constexpr MapPoint kTree2Orange[] = {{1150, 250}};
constexpr MapPoint kCactusBundles[] = {
    {500, 500}, {1100, 380}, {1330, 700}, {250, 880}, {850, 880}};
constexpr MapPoint kBigTrees2[] = {{80, 80}, {1560, 980}, {600, 1040}};
constexpr MapPoint kBigTrees[] = {{700, 50}, {60, 1000}, {1570, 800}};
constexpr MapPoint kBigTrees3[] = {{240, 40}, {1580, 300}, {380, 1040}};
constexpr MapPoint kGrass[] = {{200, 200},  {500, 250},  {750, 500},  {1000, 450}, {1250, 520},
                               {1450, 950}, {350, 550},  {650, 950},  {900, 620},  {1180, 700},
                               {150, 700},  {1400, 200}, {1050, 920}, {480, 760}};
constexpr MapPoint kBrownGrass[] = {{620, 420}, {1300, 650}, {120, 380}, {950, 1000}};
constexpr MapPoint kBigTrees3Orange[] = {
    {40, 250}, {40, 560}, {1000, 40}, {1580, 650}, {860, 1040}};
constexpr MapPoint kBigTrees2Orange[] = {{520, 40},   {40, 900}, {1580, 440}, {1250, 1040},
                                         {140, 1040}, {880, 40}, {1580, 1040}};
constexpr MapPoint kBigTreesOrange[] = {{360, 40}, {1160, 40}, {40, 420}, {1580, 560}};
constexpr BundleSpot kScenery[] = {
    {"createBgHandGrass", kHandsGrass},
    {"createBgSkullGrass", kSkullsGrass},
    {"createBgStonePillar", kStonePillars},
    {"createBgGiganticSword", kGiganticSword},
    {"createBgBigRock", kBigRock},
    {"createBgMediumRock", kMediumRocks},
    {"createBgCactus", kCacti},
    {"createBgTreeDry", kDryTrees},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTree2", kTrees2},
    {"createBgTree1", kTrees1},
    {"createBgTree1Orange2", kTree1Orange2},
    {"createBgTree2Orange", kTree2Orange},
    {"createCactusBundles", kCactusBundles},
    {"createBigTreeBundles2", kBigTrees2},
    {"createBigTreeBundles", kBigTrees},
    {"createBigTreeBundles3", kBigTrees3},
    {"createGrassBundles", kGrass},
    {"createBrownGrassBundles", kBrownGrass},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
};

constexpr UnitSpot kAnimals[] = {
    {.constructor = "createFox", .at = {350, 420}},
    {.constructor = "createFox", .at = {1000, 340}},
    {.constructor = "createFox", .at = {500, 1000}},
    {.constructor = "createRat", .at = {1300, 420}},
    {.constructor = "createElk", .at = {700, 180}},
};

}  // namespace

constexpr ScreenDef kMapFarRightCenter{
    .stage = 10,
    .builder = "buildMapFarRightCenter",
    .mapName = "mapFarRightCenter",
    .stem = "mapFarRightCenter",
    .word = "ten",
    .music = "mystery",
    .module = "roofFarRightCenter",
    .roofLayer = ScreenLayer::effects,
    .roofWall = false,
    .miniMapAlpha = 0.9,
    .wallBoxes = kWallBoxes,
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge, .beaten = {"bloodKing"}, .drawTo = 1},
    .level = {.base = 17},
    .bloodMoonGuards = kBloodMoonGuards,
    .camps = kCamps,
    .enemies = kEnemies,
    .gates = kGates,
    .keyItems = kKeyItems,
    .campfire = MapPoint{1560, 600},
    .bundles = kScenery,
    .animals = kAnimals};

}  // namespace game
