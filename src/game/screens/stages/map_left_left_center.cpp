// The start screen: a low strip at the west end of the world, where a new game begins.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// Lays out one stage as constant tables: walls, an exit, fighters, camps, gates and scenery, which
// a single screen definition at the end ties together. Nothing here runs; order and timing come
// from conditions in the rows, such as gates that ask after the boss by its key. Boxes read x, y,
// width, height, so {1250, 220, 360, 40} covers x 1250 to 1610 and y 220 to 260, the floor of the
// boss's pocket. The east wall starts at y 210, which leaves the opening above it for the exit.
constexpr WallBox kWallBoxes[] = {
    {.area = {620, 0, 365, 290}, .layer = ScreenLayer::effects},
    {.area = {985, 0, 100, 95}, .layer = ScreenLayer::effects},
    {.area = {1250, 220, 360, 40}, .layer = ScreenLayer::effects},
    {.area = {0, 0, 20, 600}, .layer = ScreenLayer::effects},
    {.area = {1600, 210, 20, 390}, .layer = ScreenLayer::effects},
    {.area = {0, 0, 1620, 10}, .layer = ScreenLayer::effects},
    {.area = {0, 590, 1620, 10}, .layer = ScreenLayer::effects},
    {.area = {0, 280, 500, 290},
     .rotation = 43,
     .aboutCorner = true,
     .layer = ScreenLayer::effects},
    // Under the lowest posts of the pocket and of the exit, whose bodies stand well above their
    // points: without these the way past both rows stays open.
    {.area = {1233, 175, 40, 47}, .layer = ScreenLayer::effects},
    {.area = {1580, 175, 45, 47}, .layer = ScreenLayer::effects},
};

// The strip fills the gap above the east wall and reaches x 1630, ten past the screen's width of
// 1620. The hero and robot points are places on stage 1, not here: leaving by the east edge puts
// the hero at x 50, near the west edge there.
constexpr ExitRow kExits[] = {
    {.area = {1600, 20, 30, 200},
     .toStage = 1,
     .heroX = 50,
     .heroY = 110,
     .robotX = 60,
     .robotY = 100},
};

// A new game starts here.
constexpr MapPoint kArrivals[] = {{150, 120}};

// The first dagger shares the point {1400, 150} with the ball boss, so moving the pocket means
// moving both. The levels are given relative to the screen's base of 2, not as fixed numbers.
constexpr UnitSpot kBloodMoonGuards[] = {
    {.constructor = "createEnemyDagger", .at = {1400, 150}, .level = base(0, 1)},
    {.constructor = "createEnemyDagger", .at = {700, 420}, .level = base(0, 1)},
    {.constructor = "createEnemyDagger", .at = {400, 440}, .level = base(0, 1)},
    {.constructor = "createEnemyDagger", .at = {200, 170}, .level = base(0, 1)},
};

// The two guards flank the first tent, 20 to each side of its x of 1020, and stand a little below
// its chest.
constexpr UnitSpot kFirstCampGuards[] = {
    {.constructor = "createEnemyMud", .at = {1000, 285}, .state = EnemyState::idle},
    {.constructor = "createEnemyMud", .at = {1040, 285}, .state = EnemyState::idle},
};
constexpr UnitSpot kSecondCampGuards[] = {
    {.constructor = "createEnemyMud", .at = {1550, 380}, .state = EnemyState::idle},
};
// Each chest needs a treasureKey of its own. The keys follow the screen's word, "twenty", with
// "second" put before it for the second chest, as on the neighbouring screens.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent1", .at = {1020, 260}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {1020, 270},
               .treasure = "clay",
               .treasureKey = "twenty"},
     .guards = kFirstCampGuards},
    {.tent = {.constructor = "createCampEnemyTent3", .at = {1530, 350}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {1550, 360},
               .treasure = "gold",
               .treasureKey = "secondtwenty"},
     .guards = kSecondCampGuards},
};

// The first two muds are pinned to level 1, below the screen's base of 2, and keep it if that base
// is changed. The rows without a level take the default.
constexpr UnitSpot kEnemies[] = {
    {.constructor = "createEnemyMud", .at = {620, 420}, .level = fixedLevel(1)},
    {.constructor = "createEnemyMud", .at = {1000, 440}, .level = fixedLevel(1)},
    {.constructor = "createEnemyToadRed", .at = {800, 480}},
    {.constructor = "createEnemyMud", .at = {1080, 360}},
    {.constructor = "createEnemyToadRed", .at = {1300, 440}},
    {.constructor = "createEnemyMud", .at = {1440, 500}},
    {.constructor = "createEnemyMud", .at = {1250, 320}},
};

// The pocket's west side, closed behind the hero when the ball boss turns on him.
constexpr MapPoint kPocketPosts[] = {{1250, 46}, {1240, 85}, {1250, 125}, {1260, 165}, {1250, 205}};
// In front of the exit for as long as the ball boss lives.
constexpr MapPoint kExitPosts[] = {{1600, 90}, {1590, 130}, {1600, 170}, {1590, 210}, {1600, 50}};
// Both rows test the same boss, so it is the lock that tells them apart: bossArea for the pocket's
// west side, area for the exit. The name "ballBoss" must match the key in the boss entry below, or
// the gates would ask after a boss this screen doesn't have.
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("ballBoss"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kPocketPosts},
    {.lock = AreaLock::area,
     .when = bossAlive("ballBoss"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kExitPosts},
};

// From here on, each list holds the points for one kind of scenery. The list's name has no effect;
// its pairing with a constructor in kScenery decides what is placed.
constexpr MapPoint kGiganticSword[] = {{400, 350}};
constexpr MapPoint kMediumSwords[] = {{310, 180}, {1100, 490}};
constexpr MapPoint kRidgesWide[] = {{1100, 555}, {1560, 310}};
constexpr MapPoint kRidgesTall[] = {{1560, 555}, {1450, 400}, {1225, 220}, {1180, 210}};
constexpr MapPoint kSwords[] = {{500, 460}, {1390, 400}};
constexpr MapPoint kGrass[] = {{450, 170}, {60, 240}, {1200, 400}};
constexpr MapPoint kGrass2[] = {{100, 550},  {580, 70},   {1000, 530},
                                {1290, 540}, {1500, 200}, {1330, 190}};
constexpr MapPoint kSmallTrees[] = {{850, 360}, {180, 460}, {1180, 420}};
constexpr MapPoint kTrees1[] = {{950, 360}, {1050, 190}, {330, 80}, {1460, 60},
                                {300, 460}, {160, 390},  {1160, 50}};
constexpr MapPoint kBigTrees[] = {{1410, 310}, {740, 550}, {500, 65}, {1330, 550}};
constexpr MapPoint kTrees2[] = {{380, 570}, {1010, 250}, {910, 570}};
constexpr MapPoint kBigTrees3[] = {{140, 315}, {350, 525}, {1300, 45}, {540, 190}, {150, 70}};
constexpr MapPoint kBigTrees3Orange[] = {{550, 280}, {990, 560}, {1160, 250},
                                         {1540, 40}, {60, 210},  {1460, 560}};
constexpr MapPoint kBigTrees2Orange[] = {{500, 570}, {210, 440}, {630, 360}, {1170, 410}};
constexpr MapPoint kTrees2Orange[] = {{1560, 490}, {65, 145}};
constexpr MapPoint kTree2Orange2[] = {{280, 75}};
constexpr MapPoint kTrees2Yellow[] = {{850, 573}, {350, 270}};
constexpr MapPoint kTree1Yellow[] = {{800, 365}};
constexpr MapPoint kTrees3Orange[] = {{390, 90}, {1350, 70}, {480, 380}, {1180, 570}};
constexpr MapPoint kSmallOrange2[] = {{1100, 245}, {1520, 200}, {250, 173}};
// This is the same point as the second entry of kSwords, so the two pieces stand together.
constexpr MapPoint kSmallOrange[] = {{1390, 400}};
// A new point in a list above needs no change here, but a new list does nothing until it has a
// row.
constexpr BundleSpot kScenery[] = {
    {"createBgGiganticSword", kGiganticSword},
    {"createBgMediumSword", kMediumSwords},
    {"createBgRidgeWide", kRidgesWide},
    {"createBgRidgeTall", kRidgesTall},
    {"createSwordBundles", kSwords},
    {"createGrassBundles", kGrass},
    {"createGrassBundles2", kGrass2},
    {"createSmallTreeBundles", kSmallTrees},
    {"createBgTree1", kTrees1},
    {"createBigTreeBundles", kBigTrees},
    {"createBgTree2", kTrees2},
    {"createBigTreeBundles3", kBigTrees3},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBgTree2Orange", kTrees2Orange},
    {"createBgTree2Orange2", kTree2Orange2},
    {"createBgTree2Yellow", kTrees2Yellow},
    {"createBgTree1Yellow", kTree1Yellow},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTreeSmallOrange2", kSmallOrange2},
    {"createBgTreeSmallOrange", kSmallOrange},
};

// The rats keep to the foot of the south wall, just clear of it.
constexpr UnitSpot kAnimals[] = {
    {.constructor = "createRat", .at = {450, 580}},
    {.constructor = "createRat", .at = {850, 580}},
    {.constructor = "createFox", .at = {1200, 570}},
};

}  // namespace

// The outer wall boxes repeat this width and height, for instance 590 + 10 = 600 at the south, so
// a change of size has to be made in both places. WallForm::separate goes with wallBoxes, where
// screens built from rectangles fill roofShapes. The boss's level 4 is written outright and
// doesn't follow the base of 2. The campfire at x 1180 lies outside the pocket, west of its posts.
// Designated fields must stay in the order ScreenDef declares them, or this won't compile.
constexpr ScreenDef kMapLeftLeftCenter{
    .stage = 20,
    .builder = "buildMapLeftLeftCenter",
    .mapName = "mapLeftLeftCenter",
    .stem = "mapLeftLeftCenter",
    .word = "twenty",
    .width = 1620,
    .height = 600,
    .music = "lurking",
    .walls = WallForm::separate,
    .roofLayer = ScreenLayer::effects,
    .wallBoxes = kWallBoxes,
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::whenBeaten, .beaten = {"bloodKing"}},
    .level = {.base = 2},
    .arrivals = kArrivals,
    .bloodMoonGuards = kBloodMoonGuards,
    .camps = kCamps,
    .enemies = kEnemies,
    .boss =
        BossSpot{
            .constructor = "createEnemyBall", .key = "ballBoss", .level = 4, .at = {1400, 150}},
    .gates = kGates,
    .campfire = MapPoint{1180, 70},
    .bundles = kScenery,
    .animals = kAnimals};

}  // namespace game
