// The camp land south of the hub, with the Wizard in his walled ground in the middle and a
// north-eastern corner kept closed by two gates.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// Both strips lead back to the hub, where the hero lands at y 1020, 50 short of the hub's southern
// strips at y 1070. No landing x is given, and the strips on the two sides cover almost the same x
// range: 50 to 390 here against 50 to 380 there.
constexpr ExitRow kExits[] = {
    {.area = {50, 0, 340, 10}, .toStage = 2, .heroY = 1020, .robotY = 1010},
    {.area = {1210, 0, 250, 10}, .toStage = 2, .heroY = 1020, .robotY = 1010},
};

// Builds one row for the blood moon list. The level goes through base() and so hangs on the
// screen's .level entry, unlike the Wizard's, which is a fixed 7.
constexpr UnitSpot dagger(MapPoint at) {
    return {.constructor = "createEnemyDagger", .at = at, .level = base(0, 1)};
}
// Kept apart from kEnemies because ScreenDef takes these guards in a field of their own, next to
// the .bloodMoon test.
constexpr UnitSpot kBloodMoonGuards[] = {
    dagger({1350, 180}), dagger({850, 420}),  dagger({600, 890}),
    dagger({200, 210}),  dagger({1400, 500}),
};

// A camp guard stands still by its chest until the hero comes near.
constexpr UnitSpot guard(std::string_view constructor, MapPoint at) {
    // The idle state is what sets a camp guard apart from a roaming() enemy with the same
    // constructor and level. The constructor is a string_view, which refers to the text without
    // owning it, so pass string literals, which last for the whole program.
    return {.constructor = constructor, .at = at, .level = base(0, 1), .state = EnemyState::idle};
}
// Grouped around the chest at {580, 460}: the toad stands 30 below it and the archers 40 to either
// side. The points are absolute, so moving the camp means changing these too.
constexpr UnitSpot kWestCampGuards[] = {
    guard("createEnemyToadRed", {580, 490}),
    guard("createEnemyScifiArcher", {540, 480}),
    guard("createEnemyScifiArcher", {620, 480}),
};
// The same grouping for the chest at {1530, 770}: the toad is 25 below it, and the archers are at
// x 1490 and 1570.
constexpr UnitSpot kEastCampGuards[] = {
    guard("createEnemyToadRed", {1530, 795}),
    guard("createEnemyScifiArcher", {1490, 790}),
    guard("createEnemyScifiArcher", {1570, 790}),
};
// Each row ties a tent, its chest and its guards together. The treasure keys are built on the
// screen's word, "three" and "secondthree", so the two chests do not share one.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent3", .at = {560, 450}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {580, 460},
               .treasure = "clay",
               .treasureKey = "three"},
     .guards = kWestCampGuards},
    {.tent = {.constructor = "createCampEnemyTent1", .at = {1530, 760}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {1530, 770},
               .treasure = "iron",
               .treasureKey = "secondthree"},
     .guards = kEastCampGuards},
};

// Both trailing parameters have defaults, but a caller who wants to change aggressive must spell
// out draw first, as the trash row with 1, false does. The draw goes on to base() as its second
// argument; three rows raise it to 2.
constexpr UnitSpot roaming(std::string_view constructor, MapPoint at, int draw = 1,
                           bool aggressive = true) {
    return {.constructor = constructor, .at = at, .aggressive = aggressive, .level = base(0, draw)};
}
// Roaming the open ground around the Wizard's walls; none waits inside them.
constexpr UnitSpot kEnemies[] = {
    roaming("createEnemyScifiArcher", {1128, 641}),
    roaming("createEnemyScifiArcher", {738, 981}),
    roaming("createEnemyScifiArcher", {104, 452}),
    roaming("createEnemyScifiArcher", {299, 905}),
    roaming("createEnemyBall", {719, 846}),
    roaming("createEnemyBall", {86, 620}),
    roaming("createEnemyBall", {866, 960}),
    roaming("createEnemyMud", {1536, 235}),
    roaming("createEnemyShotgun", {1460, 1007}),
    roaming("createEnemyShotgun", {582, 818}),
    roaming("createEnemyShotgun", {387, 592}),
    roaming("createEnemyShotgun", {1283, 371}, 2),
    roaming("createEnemyToadRed", {471, 300}),
    roaming("createEnemyToadRed", {1251, 640}),
    roaming("createEnemyTrashRed", {1288, 505}, 1, false),
    roaming("createEnemyTrashRed", {197, 347}, 2),
    roaming("createEnemyTrashRed", {977, 687}, 2),
};

// The Wizard's ground is walled but for its south-eastern side, which his wall closes behind the
// hero once the fight begins.
constexpr MapPoint kBossPosts[] = {{1040, 570}, {1082, 570}, {1124, 570}, {1166, 570}, {1208, 570}};
// Below the north-eastern exit for as long as the Wizard lives.
constexpr MapPoint kExitPosts[] = {{1250, 60}, {1294, 65}, {1337, 60}, {1380, 65}, {1425, 70}};
// The way into the north-eastern corner, until the activator on pole tank 1 is shot down.
constexpr MapPoint kCornerPosts[] = {
    {1205, 130}, {1200, 160}, {1195, 190}, {1200, 220}, {1205, 250}};
// The first two rows follow the Wizard, yet need separate locks, because his wall moves with the
// fight while the exit posts stay for as long as he lives. The exit posts stand at y 60 to 70, and
// a hero coming from the hub lands at y 60. The hub closes its side on the same test, so the two
// conditions must change together.
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("wizard"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossPosts},
    {.lock = AreaLock::area,
     .when = bossAlive("wizard"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kExitPosts},
    {.lock = AreaLock::smallArea,
     .when = gateClosed("downCenterUp"),
     .constructor = "createBgCratesmallBlocker",
     .points = kCornerPosts},
};

// The tank shares its condition with the corner posts, so both are there or neither is. It stands
// at x 1100, about 100 to the left of the posts, where it can be reached while the corner is shut.
// Unlike the hub's practice tank it has a number, which ties it to a gate.
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgPoleTank",
     .at = {1100, 220},
     .number = 1,
     .when = gateClosed("downCenterUp")},
};

// Positions only, up to kBigTreesOrange; each list takes effect through the kScenery row that
// names it. Many names recur in the other screens, and the unnamed namespace keeps each screen's
// lists to itself.
constexpr MapPoint kStatuesGrass[] = {{833, 186}, {931, 790}, {736, 677}, {492, 727}, {297, 501}};
constexpr MapPoint kHandsGrass[] = {{251, 165},  {543, 89},  {1518, 883},
                                    {1079, 807}, {689, 240}, {1469, 580}};
constexpr MapPoint kSkullsGrass[] = {{1207, 989}, {1110, 57}, {86, 171}};
constexpr MapPoint kMediumSword[] = {{1098, 930}};
constexpr MapPoint kPillar[] = {{631, 934}};
constexpr MapPoint kPillarBundles[] = {{1478, 390}, {211, 730}, {1381, 844}};
constexpr MapPoint kRidgesTall[] = {{423, 62}, {112, 281}, {998, 75}, {95, 886}, {1540, 659}};
constexpr MapPoint kRidgesWide[] = {{488, 969}, {1005, 974}, {758, 102}};
constexpr MapPoint kRidges[] = {{165, 972}, {79, 770}, {369, 1021}, {651, 107}};
constexpr MapPoint kTreesMediumOrange[] = {{1309, 414}, {871, 641}, {1261, 112},
                                           {1553, 163}, {66, 503},  {456, 276}};
constexpr MapPoint kTrees1[] = {{517, 847}, {322, 620}, {1005, 205}, {615, 545}, {810, 998}};
constexpr MapPoint kTrees3Orange[] = {{1505, 991}, {1456, 689}, {1359, 739}, {384, 172}};
constexpr MapPoint kTrees2Yellow[] = {{207, 894}, {1377, 1008}, {1572, 252}};
constexpr MapPoint kTrees2[] = {{667, 30}, {374, 257}};
constexpr MapPoint kTrees2Orange[] = {{1289, 186}, {801, 903}};
constexpr MapPoint kTreesMedium2[] = {{1465, 505}, {271, 996}};
// This list and the next differ by one digit in their names and serve two different constructors,
// so check the kScenery row before adding a point.
constexpr MapPoint kTreesSmallOrange[] = {{1275, 309}, {397, 347}};
constexpr MapPoint kTreesSmallOrange2[] = {{62, 666}, {452, 137}};
constexpr MapPoint kTreeMediumOrange2[] = {{806, 713}};
constexpr MapPoint kTreeMedium[] = {{266, 906}};
constexpr MapPoint kSwordBundles[] = {{638, 545}, {860, 610}, {1325, 995}, {410, 177}};
// The last point lies far east of the map, as the list this screen was drawn from has it: its
// tufts grow where nobody sees them.
constexpr MapPoint kGrass[] = {{1445, 534}, {177, 874}, {1347, 988}, {372, 119}, {1152, 459},
                               {1542, 232}, {55, 572},  {835, 912},  {445, 346}, {1225, 686},
                               {250, 1026}, {1030, 56}, {2300, 500}};
constexpr MapPoint kCampGrass[] = {{214, 740}, {1384, 853}, {427, 211}, {1207, 551}, {1012, 325},
                                   {135, 136}, {915, 476},  {525, 816}, {1305, 249}};
constexpr MapPoint kCactus[] = {{1341, 70}, {512, 637}, {707, 788}, {220, 561}, {610, 334}};
constexpr MapPoint kBigTrees3Orange[] = {{138, 414},  {62, 987},  {1469, 238}, {1530, 69},
                                         {902, 968},  {106, 582}, {883, 66},   {703, 1013},
                                         {1557, 512}, {1380, 116}};
constexpr MapPoint kBigTrees2Orange[] = {{1161, 683}, {1186, 179}, {735, 821}, {491, 368},
                                         {1271, 708}, {467, 525},  {272, 298}, {1344, 562},
                                         {369, 902},  {593, 793}};
constexpr MapPoint kBigTreesOrange[] = {{392, 787}, {925, 237}, {1260, 883}, {992, 707},
                                        {634, 336}, {422, 639}, {1361, 341}, {571, 1030},
                                        {388, 442}, {233, 601}};
// A list that is missing from this table places nothing, and a list paired with the wrong
// constructor still compiles, since all of them hold plain points.
constexpr BundleSpot kScenery[] = {
    {"createBgStatueGrass", kStatuesGrass},
    {"createBgHandGrass", kHandsGrass},
    {"createBgSkullGrass", kSkullsGrass},
    {"createBgMediumSword", kMediumSword},
    {"createBgPillar", kPillar},
    {"createPillarBundles", kPillarBundles},
    {"createBgRidgeTall", kRidgesTall},
    {"createBgRidgeWide", kRidgesWide},
    {"createBgRidge", kRidges},
    {"createBgTreeMediumOrange", kTreesMediumOrange},
    {"createBgTree1", kTrees1},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTree2Yellow", kTrees2Yellow},
    {"createBgTree2", kTrees2},
    {"createBgTree2Orange", kTrees2Orange},
    {"createBgTreeMedium2", kTreesMedium2},
    {"createBgTreeSmallOrange", kTreesSmallOrange},
    {"createBgTreeSmallOrange2", kTreesSmallOrange2},
    {"createBgTreeMediumOrange2", kTreeMediumOrange2},
    {"createBgTreeMedium", kTreeMedium},
    {"createSwordBundles", kSwordBundles},
    {"createGrassBundles", kGrass},
    {"createCampGrassBundles", kCampGrass},
    {"createCactusBundles", kCactus},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
};

// These rows use the same type as the enemies but give no level, state or aggressive value, so
// those fields keep their defaults.
constexpr UnitSpot kAnimals[] = {
    {.constructor = "createRat", .at = {1035, 187}},
    {.constructor = "createRat", .at = {596, 275}},
    {.constructor = "createRat", .at = {1376, 615}},
    {.constructor = "createRat", .at = {438, 879}},
    {.constructor = "createElk", .at = {1260, 883}},
    {.constructor = "createElk", .at = {262, 608}},
    {.constructor = "createDeer", .at = {360, 305}},
    {.constructor = "createDeer", .at = {427, 431}},
};

}  // namespace

// The boss key "wizard" is the string that two gates here and both gates of the hub test, so
// renaming it means changing all four. The stage number is what the exits of other screens name in
// .toStage. There is no .extra step: the whole screen is described by the tables above.
constexpr ScreenDef kMapCenterDown{
    .stage = 3,
    .builder = "buildMapCenterDown",
    .mapName = "mapCenterDown",
    .stem = "mapCenterDown",
    .word = "three",
    .music = "lurking",
    .module = "roofCenterDown",
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge, .beaten = {"bloodKing"}, .drawTo = 1},
    .level = {.base = 5},
    .bloodMoonGuards = kBloodMoonGuards,
    .camps = kCamps,
    .enemies = kEnemies,
    .boss =
        BossSpot{
            .constructor = "createEnemyWizardRed", .key = "wizard", .level = 7, .at = {850, 420}},
    .gates = kGates,
    .keyItems = kKeyItems,
    .campfire = MapPoint{1050, 730},
    .bundles = kScenery,
    .animals = kAnimals};

}  // namespace game
