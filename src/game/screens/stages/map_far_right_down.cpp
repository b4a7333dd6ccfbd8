// The Panda's dead end south of stage 10, reached only through its top edge: the Panda in its
// rocky hollow in the north, a row under the eastern way in while it lives, two camps in the south
// and a branch gate in the west that the blue fire burns, the fire made by a stone hand hooked
// onto a fire-breathing floor button.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// The rocks round the Panda's hollow, two of them turned: patrols turn back at them, shots fly
// over.
constexpr WallBox kWallBoxes[] = {
    {.area = {610, -40, 160, 160}, .rotation = -33, .wall = false, .isMapObject = true},
    {.area = {620, 150, 120, 120}, .rotation = 28, .wall = false, .isMapObject = true},
    {.area = {680, 50, 120, 160}, .wall = false, .isMapObject = true},
    {.area = {885, 0, 60, 200}, .wall = false, .isMapObject = true},
};

constexpr ExitRow kExits[] = {
    {.area = {1350, 0, 260, 10}, .toStage = 10, .heroY = 1020, .robotY = 1010},
    {.area = {945, 0, 215, 10}, .toStage = 10, .heroY = 1020, .robotY = 1010},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int from, int to) {
    return {.constructor = constructor, .at = where, .level = base(from, to)};
}

// Once the Panda has fallen a blood moon brings daggers, one into its hollow.
constexpr UnitSpot kBloodMoonGuards[] = {
    at("createEnemyDagger", {520, 130}, 1, 2),  at("createEnemyDagger", {1000, 480}, 1, 2),
    at("createEnemyDagger", {1450, 200}, 1, 2), at("createEnemyDagger", {700, 900}, 1, 2),
    at("createEnemyDagger", {250, 500}, 1, 2),
};

// A camp guard stands still until the hero comes near.
constexpr UnitSpot guard(std::string_view constructor, MapPoint where) {
    return {
        .constructor = constructor, .at = where, .level = base(0, 2), .state = EnemyState::idle};
}
constexpr UnitSpot kSouthWestGuards[] = {
    guard("createEnemyBlaster", {210, 850}),
    guard("createEnemyBlaster", {340, 870}),
    guard("createEnemyMech", {250, 860}),
    guard("createEnemyMech", {300, 860}),
};
constexpr UnitSpot kSouthEastGuards[] = {
    guard("createEnemyMech", {1200, 800}),    guard("createEnemyMech", {1270, 840}),
    guard("createEnemyMech", {1350, 835}),    guard("createEnemyBlaster", {1230, 820}),
    guard("createEnemyBlaster", {1310, 815}),
};
// Every tent stands always; a chest and its guards while the chest is shut.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent2Dark", .at = {270, 820}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {270, 835},
               .treasure = "gem",
               .treasureKey = "eleven"},
     .guards = kSouthWestGuards},
    {.tent = {.constructor = "createCampEnemyTent2Dark", .at = {1260, 785}}},
    {.tent = {.constructor = "createCampEnemyTent1Dark", .at = {1330, 785}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {1260, 800},
               .treasure = "gold",
               .treasureKey = "secondeleven"},
     .guards = kSouthEastGuards},
};

constexpr UnitSpot kEnemies[] = {
    at("createEnemyMech", {600, 400}, 0, 2),      at("createEnemyMech", {1000, 550}, 0, 2),
    at("createEnemyMech", {1400, 300}, 0, 2),     at("createEnemyMech", {800, 950}, 0, 2),
    at("createEnemyBlaster", {300, 450}, 0, 2),   at("createEnemyBlaster", {700, 500}, 0, 2),
    at("createEnemyBlaster", {1200, 650}, 0, 2),  at("createEnemyBlaster", {1500, 500}, 0, 2),
    at("createEnemyBlaster", {1100, 1000}, 0, 2), at("createEnemySlime", {500, 700}, 0, 1),
    at("createEnemySlime", {1300, 950}, 0, 1),    at("createEnemySlime", {900, 250}, 0, 1),
    at("createEnemyBallTank", {320, 680}, 0, 1),  at("createEnemyBallTank", {700, 750}, 0, 1),
    at("createEnemyBallTank", {1100, 300}, 0, 1), at("createEnemyBallTank", {1450, 750}, 0, 1),
    at("createEnemyBallTank", {600, 1000}, 0, 1), at("createEnemyBallTank", {1000, 700}, 0, 1),
    at("createEnemyBallTank", {1350, 450}, 0, 1), at("createEnemyBallTank", {1530, 920}, 0, 1),
};

// The Panda's wall, west of it, raised each time it turns on the hero.
constexpr MapPoint kBossWallPosts[] = {{440, 70}, {427, 110}, {411, 150}, {421, 190}, {431, 230}};
// While the Panda lives a row stands just below the eastern way in from stage 10, the hero
// arriving above it at y 60. A post's body rises 32 to 68 above its foot: with feet at 90 to 105
// the bodies would stand where he arrives, so the feet stand 50 lower and the bodies close the
// strip just below him.
constexpr double kRowDrop = 50;
constexpr MapPoint kRowPosts[] = {{1370, 100 + kRowDrop}, {1410, 105 + kRowDrop},
                                  {1450, 95 + kRowDrop},  {1490, 90 + kRowDrop},
                                  {1530, 100 + kRowDrop}, {1570, 105 + kRowDrop}};
// The branches burn into lava numbered 7 where they stood.
constexpr MapPoint kBranches[] = {{84, 290}, {146, 290}, {208, 290}, {270, 290}};
// With the branches the lock brings back the puzzle that makes their blue fire: the stone hand
// free and the fire-breathing floor button while the button is unpressed; once the hand was
// brought onto it, the hand dead on the button's place and blue fire 4 above it.
constexpr When keyUntaken(bool untaken) {
    return {{"blockers", "farRightDownLeftKey", untaken}};
}
constexpr PropSpot kBlueFirePuzzle[] = {
    {.constructor = "createBgPullableHand", .at = {90, 900}, .number = 1, .when = keyUntaken(true)},
    {.constructor = "createBgFloorButton",
     .at = {390, 950},
     .number = 4,
     .fireBreather = true,
     .when = keyUntaken(true)},
    {.constructor = "createBgPullableHand",
     .at = {390, 950},
     .number = 1,
     .isDead = true,
     .when = keyUntaken(false)},
    {.constructor = "createBgBlueFire",
     .at = {390, 925},
     .number = 4,
     .keep = Keep::blueFireCarried,
     .when = keyUntaken(false)},
};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("panda"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossWallPosts},
    {.lock = AreaLock::area2,
     .when = bossAlive("panda"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kRowPosts},
    {.lock = AreaLock::branchArea,
     .when = gateClosed("farRightDownLeft"),
     .constructor = "createBgBranchBlocker",
     .points = kBranches,
     .number = 7,
     .extras = kBlueFirePuzzle},
};

constexpr MapPoint kHandsGrass[] = {{560, 320}, {1100, 560}, {1500, 400}, {450, 750}};
constexpr MapPoint kSkullGrass[] = {{750, 380}};
constexpr MapPoint kMediumSwords[] = {{350, 350}, {1050, 450}, {1450, 850}};
constexpr MapPoint kCacti[] = {{200, 500},  {400, 650},  {650, 300},  {850, 550},
                               {1000, 620}, {1150, 520}, {1300, 600}, {1500, 650},
                               {700, 1000}, {950, 950},  {1150, 900}, {500, 950}};
constexpr MapPoint kTrees2[] = {{350, 150}, {1000, 350}, {1300, 300},
                                {600, 700}, {1200, 900}, {200, 700}};
constexpr MapPoint kTrees3Orange[] = {{480, 420}, {900, 780},  {1350, 1000},
                                      {100, 550}, {1550, 300}, {700, 620}};
constexpr MapPoint kTrees1[] = {{550, 550}, {1250, 550}, {1450, 450}, {820, 480}, {450, 1000}};
constexpr MapPoint kSmallTrees[] = {{1050, 1000}, {660, 860}, {1550, 700}, {250, 380}, {1000, 150}};
constexpr MapPoint kBigTrees2[] = {{60, 1000}, {1570, 1000}, {1580, 150}};
constexpr MapPoint kBigTrees[] = {{300, 40}, {1300, 1040}, {40, 650}};
constexpr MapPoint kBigTrees3[] = {{1250, 30}, {40, 400}, {900, 1040}};
constexpr MapPoint kBrownGrass[] = {{600, 480}, {1100, 750}, {350, 1000}, {1400, 250}, {800, 300}};
constexpr MapPoint kGreenGrass[] = {{150, 600},  {400, 550},  {650, 650},  {900, 700},
                                    {1150, 600}, {1400, 550}, {1500, 950}, {1000, 880},
                                    {550, 850},  {200, 950},  {1250, 450}, {750, 200}};
constexpr MapPoint kBigTrees3Orange[] = {{500, 1040},  {1580, 500}, {40, 850},
                                         {1100, 1040}, {700, 1040}, {200, 40}};
constexpr MapPoint kBigTrees2Orange[] = {
    {1580, 800}, {40, 200}, {1450, 1040}, {300, 1040}, {1580, 650}};
constexpr MapPoint kBigTreesOrange[] = {{100, 40}, {1580, 350}, {800, 1040}};
constexpr BundleSpot kScenery[] = {
    {"createBgHandGrass", kHandsGrass},
    {"createBgSkullGrass", kSkullGrass},
    {"createBgMediumSword", kMediumSwords},
    {"createBgCactus", kCacti},
    {"createBgTree2", kTrees2},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTree1", kTrees1},
    {"createBgTreeSmall", kSmallTrees},
    {"createBigTreeBundles2", kBigTrees2},
    {"createBigTreeBundles", kBigTrees},
    {"createBigTreeBundles3", kBigTrees3},
    {"createBrownGrassBundles", kBrownGrass},
    {"createGreenGrassBundles", kGreenGrass},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
};

constexpr UnitSpot kAnimals[] = {
    {.constructor = "createFox", .at = {600, 600}},
    {.constructor = "createFox", .at = {1200, 200}},
    {.constructor = "createFox", .at = {300, 1000}},
    {.constructor = "createFox", .at = {1450, 1000}},
    {.constructor = "createElk", .at = {900, 520}},
};

}  // namespace

constexpr ScreenDef kMapFarRightDown{
    .stage = 11,
    .builder = "buildMapFarRightDown",
    .mapName = "mapFarRightDown",
    .stem = "mapFarRightDown",
    .word = "eleven",
    .music = "mystery",
    .module = "roofFarRightDown",
    .roofLayer = ScreenLayer::effects,
    .roofWall = false,
    .wallBoxes = kWallBoxes,
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                  .beaten = {"bloodKing", "panda"},
                  .drawTo = 1},
    .level = {.base = 17, .bloodMoonOnceBeaten = "panda"},
    .bloodMoonGuards = kBloodMoonGuards,
    .camps = kCamps,
    .enemies = kEnemies,
    .boss =
        BossSpot{.constructor = "createEnemyPanda", .key = "panda", .level = 20, .at = {650, 150}},
    .gates = kGates,
    .campfire = MapPoint{150, 400},
    .bundles = kScenery,
    .animals = kAnimals};

}  // namespace game
