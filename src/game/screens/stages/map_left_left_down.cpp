// The Scavenger's screen in the far west, reached only through the cave of stage 25: the way up
// comes out of a dungeon entrance in the east corridor, which a branch gate closes to the north;
// the blue fire that burns it waits in the south-western camp. The Scavenger waits in the
// north-west behind a gap that four small posts and three big rocks close until pole tank 8
// falls.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 35, 0, 1050)},
    {.box = sides(0, 1620, 0, 33)},
    {.box = sides(35, 1100, 525, 695)},
    {.box = sides(520, 620, 0, 420)},
    {.box = sides(310, 480, 680, 960)},
    {.box = sides(0, 1620, 1050, 1080)},
    {.box = sides(700, 840, 870, 1080)},
    {.box = sides(1090, 1370, 250, 905)},
    {.box = sides(1585, 1620, 0, 1080)},
    // A ledge at the foot of the Scavenger's wall: its posts' bodies stand higher than their feet,
    // and without it the hero would walk out beneath the last one.
    {.box = sides(543, 584, 505, 525)},
};

constexpr ExitRow kExits[] = {
    {.area = {1430, 800, 25, 30},
     .toStage = 25,
     .heroX = 170,
     .heroY = 980,
     .robotX = 180,
     .robotY = 990},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int from, int to) {
    return {.constructor = constructor, .at = where, .level = base(from, to)};
}

// Once the Scavenger has fallen a blood moon brings three daggers.
constexpr UnitSpot kBloodMoonGuards[] = {
    at("createEnemyDagger", {760, 820}, 1, 2),
    at("createEnemyDagger", {1500, 680}, 1, 2),
    at("createEnemyDagger", {870, 390}, 1, 2),
};

// A camp guard stands still until the hero comes near.
constexpr UnitSpot guard(std::string_view constructor, MapPoint where) {
    return {
        .constructor = constructor, .at = where, .level = base(0, 1), .state = EnemyState::idle};
}
constexpr UnitSpot kSouthCampGuards[] = {
    guard("createEnemyStorm", {110, 840}), guard("createEnemyAssasin", {140, 850}),
    guard("createEnemyStorm", {170, 860}), guard("createEnemyAssasin", {200, 850}),
    guard("createEnemyStorm", {230, 840}),
};
constexpr UnitSpot kNorthCampGuards[] = {
    guard("createEnemyStorm", {700, 160}),
    guard("createEnemyAssasin", {730, 170}),
    guard("createEnemyAssasin", {770, 170}),
    guard("createEnemyStorm", {800, 160}),
};
// Each camp has two tents: the first stands alone, the chest and its guards come with the second.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent1", .at = {130, 810}}},
    {.tent = {.constructor = "createCampEnemyTent1Dark", .at = {190, 815}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {130, 820},
               .treasure = "gem",
               .treasureKey = "seventeen"},
     .guards = kSouthCampGuards},
    {.tent = {.constructor = "createCampEnemyTent2Dark", .at = {730, 130}}},
    {.tent = {.constructor = "createCampEnemyTent3", .at = {780, 135}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {730, 140},
               .treasure = "gold",
               .treasureKey = "secondseventeen"},
     .guards = kNorthCampGuards},
};

// The screen's own: the south and the east corridor on the way in, the rest behind the branches.
constexpr UnitSpot kEnemies[] = {
    at("createEnemyStorm", {900, 150}, 0, 1),
    at("createEnemyStorm", {1300, 150}, 0, 1),
    at("createEnemyStorm", {1450, 480}, 0, 1),
    at("createEnemyAssasin", {700, 400}, 0, 2),
    at("createEnemyAssasin", {1000, 300}, 0, 2),
    at("createEnemyAssasin", {580, 800}, 0, 2),
    at("createEnemyAssasin", {950, 950}, 0, 2),
    at("createEnemyEyeBallDark", {1480, 1000}, 0, 1),
    at("createEnemyEyeBallDark", {1200, 990}, 0, 1),
    at("createEnemyEyeBallDark", {400, 1010}, 0, 1),
    at("createEnemyEyeBallDark", {250, 740}, 0, 1),
    at("createEnemyEyeBallDark", {1500, 120}, 0, 1),
    at("createEnemyEyeBallDark", {850, 250}, 0, 1),
    at("createEnemyGuardDark", {1450, 640}, 0, 1),
    at("createEnemyGuardDark", {620, 980}, 0, 1),
    at("createEnemyGuardDark", {1000, 780}, 0, 1),
    at("createEnemyGuardDark", {380, 300}, 0, 1),
    at("createEnemyGuardDark", {150, 400}, 0, 1),
};

// The Scavenger's wall: three posts across the gap to his corner, raised when he turns on the
// hero.
constexpr MapPoint kBossWallPosts[] = {{560, 440}, {560, 485}, {560, 530}};
// The branches across the east corridor burn into lava numbered 6; the lock brings back the
// blue fire that burns them, in the south-western camp beside its hand.
constexpr MapPoint kBranches[] = {{1380, 300}, {1440, 300}, {1500, 300}, {1560, 300}};
constexpr PropSpot kBlueFire[] = {
    {.constructor = "createBgBlueFire",
     .at = {70, 840},
     .number = 3,
     .keep = Keep::blueFireCarried},
};
// Four small posts across the same gap, until pole tank 8's enemy falls.
constexpr MapPoint kGapPosts[] = {{600, 440}, {595, 470}, {600, 500}, {605, 530}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("scavenger"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossWallPosts},
    {.lock = AreaLock::branchArea,
     .when = gateClosed("leftLeftRight"),
     .constructor = "createBgBranchBlocker",
     .points = kBranches,
     .number = 6,
     .extras = kBlueFire},
    {.lock = AreaLock::smallArea,
     .when = gateClosed("leftLeftLeft"),
     .constructor = "createBgCratesmallBlocker",
     .points = kGapPosts},
};

// Pole tank 8 stands behind the posts; three big rocks in the gap, which only the bigger bomb
// breaks and which nothing on this screen is keyed to, stand again at every build while the
// posts do (their number 6 is stage 14's block gate's: a broken one opens it there).
constexpr PropSpot bigRock(MapPoint where) {
    return {.constructor = "createBgBigRock",
            .at = where,
            .number = 6,
            .when = gateClosed("leftLeftLeft")};
}
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgHand", .at = {70, 860}},
    {.constructor = "createBgPoleTank",
     .at = {450, 455},
     .number = 8,
     .when = gateClosed("leftLeftLeft")},
    bigRock({540, 440}),
    bigRock({550, 465}),
    bigRock({540, 490}),
};

// The dungeon entrance around the way down.
constexpr PropSpot kProps[] = {
    {.constructor = "createBgDungeonEntrance", .at = {1428, 807}},
};

constexpr MapPoint kRidgesTall[] = {{900, 90}, {1250, 160}, {250, 1000}};
constexpr MapPoint kRidgeWide[] = {{300, 100}};
constexpr MapPoint kTree2[] = {{1040, 120}};
constexpr MapPoint kTrees1[] = {{660, 460}, {1540, 560}};
constexpr MapPoint kTreeMedium[] = {{90, 480}};
constexpr MapPoint kTreesMediumOrange2[] = {{450, 60},   {960, 420},  {1180, 60},
                                            {880, 1020}, {1560, 900}, {60, 1010}};
constexpr MapPoint kTreeMedium2Orange[] = {{1060, 980}};
constexpr MapPoint kTrees2Orange[] = {{680, 60}, {270, 470}, {1400, 1020}};
constexpr MapPoint kTreesMedium2Orange2[] = {{1020, 720}, {560, 1010}};
constexpr MapPoint kTrees2Yellow[] = {{820, 480}, {1560, 380}, {60, 300}};
constexpr MapPoint kTrees3Orange[] = {{1070, 250}, {870, 740}, {500, 720}, {270, 720}};
constexpr MapPoint kGrass[] = {
    {150, 300},  {420, 180},  {640, 250},  {820, 320},  {950, 180},   {1150, 180}, {1420, 100},
    {1520, 240}, {1460, 420}, {1520, 760}, {1300, 960}, {1150, 1020}, {980, 870},  {880, 800},
    {620, 880},  {560, 750},  {400, 990},  {240, 920},  {90, 750},    {960, 60},   {440, 380}};
constexpr MapPoint kBigTrees[] = {{120, 60},   {1000, 60},   {1320, 60},
                                  {620, 1030}, {1240, 1030}, {100, 940}};
constexpr MapPoint kBigTrees2[] = {{760, 470}, {1470, 540}, {980, 1030}, {230, 620}};
constexpr MapPoint kBigTrees3[] = {{400, 120}, {700, 280},  {1040, 380},
                                   {880, 960}, {1520, 480}, {280, 470}};
constexpr MapPoint kBigTrees3Orange[] = {{200, 60},  {840, 120},  {1140, 120},
                                         {540, 970}, {1010, 920}, {70, 660}};
constexpr MapPoint kBigTrees2Orange[] = {{380, 490}, {930, 500}, {1330, 1010}, {770, 760}};
constexpr MapPoint kBigTreesOrange[] = {{650, 380}, {1550, 1010}, {160, 1020}};
constexpr BundleSpot kScenery[] = {
    {"createBgRidgeTall", kRidgesTall},
    {"createBgRidgeWide", kRidgeWide},
    {"createBgTree2", kTree2},
    {"createBgTree1", kTrees1},
    {"createBgTreeMedium", kTreeMedium},
    {"createBgTreeMediumOrange2", kTreesMediumOrange2},
    {"createBgTreeMedium2Orange", kTreeMedium2Orange},
    {"createBgTree2Orange", kTrees2Orange},
    {"createBgTreeMedium2Orange2", kTreesMedium2Orange2},
    {"createBgTree2Yellow", kTrees2Yellow},
    {"createBgTree3Orange", kTrees3Orange},
    {"createGrassBundles", kGrass},
    {"createBigTreeBundles", kBigTrees},
    {"createBigTreeBundles2", kBigTrees2},
    {"createBigTreeBundles3", kBigTrees3},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
};

}  // namespace

constexpr ScreenDef kMapLeftLeftDown{.stage = 17,
                                     .builder = "buildMapLeftLeftDown",
                                     .mapName = "mapLeftLeftDown",
                                     .stem = "mapLeftLeftDown",
                                     .word = "seventeen",
                                     .music = "lurking",
                                     .walls = WallForm::rectangles,
                                     .roofLayer = ScreenLayer::effects,
                                     .roofShapes = kWalls,
                                     .exits = kExits,
                                     .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                                                   .beaten = {"bloodKing", "scavenger"},
                                                   .drawTo = 2},
                                     .level = {.base = 19, .bloodMoonOnceBeaten = "scavenger"},
                                     .bloodMoonGuards = kBloodMoonGuards,
                                     .camps = kCamps,
                                     .enemies = kEnemies,
                                     .boss = BossSpot{.constructor = "createEnemyScavengerBlue",
                                                      .key = "scavenger",
                                                      .level = 21,
                                                      .at = {200, 200}},
                                     .gates = kGates,
                                     .keyItems = kKeyItems,
                                     .campfire = MapPoint{1000, 480},
                                     .props = kProps,
                                     .bundles = kScenery};

}  // namespace game
