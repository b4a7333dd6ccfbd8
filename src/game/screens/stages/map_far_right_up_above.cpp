// The Heart Hoarder's screen at the top of the far east, under a blood moon on every visit, a
// dead end above stage 12. His arena in the north opens by a narrow passage whose two posts part
// when the hero brings an energized circuit to the green activator beside them.
#include "game/props/constructors.hpp"
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// Describes one screen as compile-time tables and gathers them in a single ScreenDef at the
// bottom. Units, camps, gates, key items and scenery are rows that name their constructor as text;
// at() and guard() fill in the unit rows, and the finished tables go into the definition. Smoke is
// the exception, since placeSmoke() calls its constructors itself and is handed over as a
// function. A table has to be declared before the one that uses it, so the guards come before the
// camps and the definition comes last.
constexpr ExitRow kExits[] = {
    {.area = {975, 1050, 235, 30}, .toStage = 12, .heroY = 60, .robotY = 70},
};

// Leaves the state unset, so the unit keeps the default of UnitSpot, whereas guard() asks for
// idle. The first argument of base() stays 0 and callers choose just the second:
// at("createEnemyDagger", {725, 445}, 1) becomes that constructor at that point with level base(0,
// 1).
constexpr UnitSpot at(std::string_view constructor, MapPoint where, int draw) {
    return {.constructor = constructor, .at = where, .level = base(0, draw)};
}

// A camp guard stands still until the hero comes near.
constexpr UnitSpot guard(MapPoint where) {
    // Gives the same row as at("createEnemyMech", where, 1) plus the idle state. The constructor
    // is fixed here, so a camp with another kind of guard needs a new parameter or a row written
    // out.
    return {.constructor = "createEnemyMech",
            .at = where,
            .level = base(0, 1),
            .state = EnemyState::idle};
}
// The pair stands 20 to the left and right of the chest's x of 250 and 30 below its y of 110.
constexpr UnitSpot kWestCampGuards[] = {guard({230, 140}), guard({270, 140})};
// A lone guard is still an array, because a CampRow takes its guards as a list. He stands 30 below
// his chest, as in the western camp.
constexpr UnitSpot kEastCampGuards[] = {guard({1250, 90})};
// In both rows the chest stands 20 to the right of its tent and 20 below it, so a tent that moves
// should take its chest and guards along. The treasureKey values differ, which tells the two
// chests apart; they are the screen's word "sixteen", and the same word with "second" in front.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent3", .at = {230, 90}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {250, 110},
               .treasure = "gem",
               .treasureKey = "sixteen"},
     .guards = kWestCampGuards},
    {.tent = {.constructor = "createCampEnemyTent3", .at = {1230, 40}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {1250, 60},
               .treasure = "spinel",
               .treasureKey = "secondsixteen"},
     .guards = kEastCampGuards},
};

// None of these rows sets a state, unlike the camp guards. The constructor is plain text, so a
// misspelt name still makes a valid UnitSpot; a spelling such as "createEnemyAssasin" must not be
// changed here alone.
constexpr UnitSpot kEnemies[] = {
    at("createEnemyDagger", {725, 445}, 1),     at("createEnemyDagger", {400, 255}, 1),
    at("createEnemyDagger", {500, 370}, 1),     at("createEnemyDagger", {1510, 640}, 1),
    at("createEnemyDagger", {1260, 1005}, 2),   at("createEnemyDagger", {750, 640}, 2),
    at("createEnemyMech", {430, 830}, 1),       at("createEnemyMech", {1505, 325}, 1),
    at("createEnemyMech", {470, 115}, 1),       at("createEnemyMech", {130, 740}, 1),
    at("createEnemyMech", {720, 910}, 2),       at("createEnemyAssasin", {1460, 510}, 1),
    at("createEnemyAssasin", {870, 700}, 1),    at("createEnemyAssasin", {265, 680}, 1),
    at("createEnemyAssasin", {400, 620}, 2),    at("createEnemyShotgunDark", {845, 965}, 1),
    at("createEnemyShotgunDark", {90, 500}, 1), at("createEnemyShotgunDark", {1130, 465}, 1),
    at("createEnemyBlaster", {1295, 145}, 1),   at("createEnemyBlaster", {1315, 905}, 1),
    at("createEnemyBlaster", {1055, 890}, 1),   at("createEnemyBlob", {1350, 795}, 1),
    at("createEnemyBlob", {355, 480}, 2),       at("createEnemySpitter", {1155, 345}, 1),
    at("createEnemySpitter", {130, 220}, 1),    at("createEnemyWarden", {1150, 670}, 1),
    at("createEnemyWarden", {545, 645}, 2),     at("createEnemyGuardDark", {115, 950}, 1),
    at("createEnemyTrashRed", {1140, 790}, 2),
};

// The boss wall closes the foot of the arena's passage behind the hero; it is there to be
// raised on every build, also with nobody left to raise it.
constexpr MapPoint kBossWallPosts[] = {{860, 380}, {900, 380}};
// Both posts share x 880, the middle between the wall posts at 860 and 900, and stand one behind
// the other. Coming from the south, the hero crosses the wall's line at y 380 before he meets the
// posts at 360 and 330; the boss waits beyond them at y 180.
constexpr MapPoint kCircuitPosts[] = {{880, 330}, {880, 360}};
// The two rows use different locks, so the boss wall and the circuit posts can be handled apart.
// The second row depends on the gate "farRightUpAboveUp" being closed. The first has no condition
// at all, and giving it one would break the rule stated for the wall above.
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossWallPosts},
    {.lock = AreaLock::smallArea,
     .when = gateClosed("farRightUpAboveUp"),
     .constructor = "createBgCratesmallBlocker",
     .points = kCircuitPosts},
};

// Green: the activator that takes an energized circuit, whatever the posts' state.
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgCircuitActivator", .at = {950, 370}, .color = "green"},
};

// From here on there is one array of points for each constructor. A point added to an array needs
// no other change, but a new array has no effect until a row in kScenery or a loop in placeSmoke()
// reads it.
constexpr MapPoint kStonePillars[] = {{270, 215}, {1235, 455}, {580, 475}, {955, 450}, {1530, 200}};
constexpr MapPoint kCampTreeBundles[] = {{940, 935},  {935, 590},  {555, 80},   {415, 680},
                                         {1535, 495}, {135, 150},  {1010, 670}, {110, 655},
                                         {1520, 440}, {1375, 720}, {850, 755},  {480, 635},
                                         {755, 230},  {485, 890},  {1475, 250}};
constexpr MapPoint kCampTree2Bundles[] = {
    {1190, 860}, {650, 935}, {1415, 465}, {440, 365}, {395, 940}, {70, 845},  {70, 325},
    {680, 590},  {1455, 90}, {1075, 175}, {330, 665}, {670, 860}, {465, 970}, {540, 750},
    {325, 970},  {520, 560}, {1210, 515}, {425, 530}, {905, 835}, {225, 525}};
constexpr MapPoint kCampGrassBundles[] = {
    {805, 860}, {580, 845},  {1130, 545}, {875, 630}, {615, 540},  {665, 1005}, {530, 35},
    {815, 460}, {1435, 205}, {130, 1020}, {700, 185}, {1430, 765}, {955, 680},  {345, 55},
    {195, 205}, {770, 340},  {1270, 720}, {645, 725}, {610, 345}};
constexpr MapPoint kBigTrees3Orange[] = {
    {785, 95},   {60, 985},   {165, 545},  {1405, 550}, {1305, 40},  {570, 395},  {915, 490},
    {495, 510},  {1020, 460}, {1160, 400}, {695, 515},  {1020, 405}, {1320, 850}, {1290, 370},
    {1555, 725}, {1370, 65},  {915, 745},  {595, 615},  {380, 420},  {945, 165}};
constexpr MapPoint kBigTrees2Orange[] = {{1090, 595}, {855, 145}, {870, 450},  {195, 820},
                                         {840, 575},  {295, 280}, {70, 160},   {195, 435},
                                         {550, 900},  {340, 910}, {1285, 500}, {1105, 85}};
constexpr MapPoint kBigTreesOrange[] = {{1095, 375}, {135, 450}, {490, 820},
                                        {1290, 210}, {325, 415}, {290, 525},
                                        {1580, 590}, {805, 205}, {1110, 725}};
constexpr MapPoint kTrees3Orange[] = {{240, 610}, {1370, 175}, {740, 755}, {1010, 760}, {185, 970}};
constexpr MapPoint kTrees2Orange[] = {{675, 805}, {230, 265}, {90, 90}};
constexpr MapPoint kCampTrees2[] = {{1240, 815}, {285, 580}, {300, 470}};
constexpr MapPoint kCampTree[] = {{870, 260}};
constexpr MapPoint kTree1Orange2[] = {{975, 110}};
constexpr MapPoint kTreesMediumOrange[] = {{425, 200}, {635, 405}};
constexpr MapPoint kTreeMediumOrange2[] = {{85, 395}};
constexpr MapPoint kTreesMedium2Orange[] = {{555, 1015}, {1150, 615}};
constexpr MapPoint kTreesMedium2Orange2[] = {{150, 305}, {1560, 80}};
// Read by placeSmoke() together with the next array, and therefore missing from kScenery.
constexpr MapPoint kLavaSmoke[] = {{615, 915}, {290, 930}, {1525, 55}, {1045, 740}, {60, 145}};
constexpr MapPoint kLavaSmokeSmall[] = {{1330, 250}, {1520, 1020}, {665, 810},
                                        {1540, 875}, {525, 200},   {585, 30}};
// Each row pairs a name with its points by hand. The arrays all hold MapPoint, so swapping two of
// them, such as kTreesMedium2Orange and kTreesMedium2Orange2, still compiles and puts the wrong
// trees on the map.
constexpr BundleSpot kScenery[] = {
    {"createBgStonePillar", kStonePillars},
    {"createCampTreeBundles", kCampTreeBundles},
    {"createCampTree2Bundles", kCampTree2Bundles},
    {"createCampGrassBundles", kCampGrassBundles},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTree2Orange", kTrees2Orange},
    {"createBgCampTree2", kCampTrees2},
    {"createBgCampTree", kCampTree},
    {"createBgTree1Orange2", kTree1Orange2},
    {"createBgTreeMediumOrange", kTreesMediumOrange},
    {"createBgTreeMediumOrange2", kTreeMediumOrange2},
    {"createBgTreeMedium2Orange", kTreesMedium2Orange},
    {"createBgTreeMedium2Orange2", kTreesMedium2Orange2},
};

// The smoke puffs over the lava are no props, so no row places them.
void placeSmoke(World& w) {
    // A direct call, unlike the named constructors in the tables; it takes the world by reference
    // and the point as two separate numbers.
    for (const MapPoint& p : kLavaSmoke) createBgLavaSmoke(w, p.x, p.y);
    for (const MapPoint& p : kLavaSmokeSmall) createBgLavaSmokeSmall(w, p.x, p.y);
}

}  // namespace

// Stands outside the unnamed namespace, while the tables above stay private to this file and can
// share names such as kExits with other screens. Designated initializers have to keep the order in
// which ScreenDef declares its fields. The boss carries his own level of 26, three above the base
// of 23, so a new base does not change that number. The extra field receives the function itself,
// not a call, so the smoke waits for a caller that supplies a World.
constexpr ScreenDef kMapFarRightUpAbove{.stage = 16,
                                        .builder = "buildMapFarRightUpAbove",
                                        .mapName = "mapFarRightUpAbove",
                                        .stem = "mapFarRightUpAbove",
                                        .word = "sixteen",
                                        .music = "mystery",
                                        .module = "roofFarRightUpAbove",
                                        .roofWall = false,
                                        .exits = kExits,
                                        .bloodMoon = {.kind = BloodMoonTest::Kind::always},
                                        .level = {.base = 23},
                                        .camps = kCamps,
                                        .enemies = kEnemies,
                                        .boss = BossSpot{.constructor = "createEnemyHeartHoarder",
                                                         .key = "heart",
                                                         .level = 26,
                                                         .at = {900, 180}},
                                        .gates = kGates,
                                        .keyItems = kKeyItems,
                                        .campfire = MapPoint{440, 450},
                                        .bundles = kScenery,
                                        .extra = placeSmoke};

}  // namespace game
