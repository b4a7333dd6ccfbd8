// The rocky camp north of the hub, with the green-ring puzzle: the green ship keeps the ring, the
// ring opens the small gate in the south-west, and the gate's opening calls in a wave.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// The side exits set both landing axes, while the southern one sets just y. The western strip
// covers y 280 to 460 and always puts the hero at y 350 in stage 6, wherever he crossed it. The
// robot lands 10 away from him on each axis given, so the two do not share a point.
constexpr ExitRow kExits[] = {
    {.area = {740, 1060, 290, 10}, .toStage = 2, .heroY = 60, .robotY = 70},
    {.area = {0, 280, 10, 180},
     .toStage = 6,
     .heroX = 1560,
     .heroY = 350,
     .robotX = 1550,
     .robotY = 340},
    {.area = {1610, 280, 10, 200},
     .toStage = 8,
     .heroX = 50,
     .heroY = 380,
     .robotX = 60,
     .robotY = 370},
};

// A separate copy of the helper in the southern screen, private to this one through the unnamed
// namespace. The same base(0, 1) works from this screen's own level entry, so equal rows can give
// different levels on the two screens.
constexpr UnitSpot dagger(MapPoint at) {
    return {.constructor = "createEnemyDagger", .at = at, .level = base(0, 1)};
}
// Handed to ScreenDef on its own, apart from kEnemies, so that the .bloodMoon test can govern
// these five without touching the roaming enemies.
constexpr UnitSpot kBloodMoonGuards[] = {
    dagger({290, 880}),  dagger({480, 110}),  dagger({390, 700}),
    dagger({1420, 900}), dagger({1200, 110}),
};

// The dark minions stand still by their chests, at the screen's level exactly.
constexpr UnitSpot minion(MapPoint at) {
    // Here base() takes no arguments, while the roaming minions of kEnemies use base(0, 1) and are
    // not idle. The same constructor therefore gives two kinds of opponent, and a minion meant for
    // a chest should come from this helper.
    return {.constructor = "createEnemyMinionDark",
            .at = at,
            .level = base(),
            .state = EnemyState::idle};
}
// Set below the chest at {100, 510}: two minions 40 to either side of it and 20 down, the third
// straight below by 30.
constexpr UnitSpot kWestCampGuards[] = {minion({60, 530}), minion({140, 530}), minion({100, 540})};
// The wheel is written out because minion() fixes the constructor, the level and the idle state.
// With no state given it keeps the default one, so unlike the two minions it is not told to stand
// still.
constexpr UnitSpot kNorthCampGuards[] = {
    minion({1310, 115}),
    minion({1360, 105}),
    {.constructor = "createEnemyWheel", .at = {1280, 95}, .level = base(0, 1)},
};
// Each chest stands by its tent.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent3", .at = {80, 490}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {100, 510},
               .treasure = "gold",
               .treasureKey = "five"},
     .guards = kWestCampGuards},
    {.tent = {.constructor = "createCampEnemyTent1Dark", .at = {1330, 90}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {1330, 100},
               .treasure = "iron",
               .treasureKey = "secondfive"},
     .guards = kNorthCampGuards},
};

// The third parameter is aggressive here, but in the southern screen's helper of the same name it
// is the draw. A row ending in false that is copied there would still compile, with false turned
// into a draw of 0 and the enemy left aggressive.
constexpr UnitSpot roaming(std::string_view constructor, MapPoint at, bool aggressive = true) {
    return {.constructor = constructor, .at = at, .aggressive = aggressive, .level = base(0, 1)};
}
// Only the last two rows pass false and so are not aggressive; the others rely on the default.
constexpr UnitSpot kEnemies[] = {
    roaming("createEnemyMinionDark", {1128, 641}),
    roaming("createEnemyMinionDark", {1518, 112}),
    roaming("createEnemyMinionDark", {494, 225}),
    roaming("createEnemyMinionDark", {1079, 338}),
    roaming("createEnemyMinionDark", {689, 678}),
    roaming("createEnemyMinionDark", {1371, 162}),
    roaming("createEnemyWheel", {719, 846}),
    roaming("createEnemyWheel", {86, 620}),
    roaming("createEnemyWheel", {1256, 431}),
    roaming("createEnemyWheel", {1061, 204}),
    roaming("createEnemyWheel", {671, 544}),
    roaming("createEnemyBotBomb", {512, 348}),
    roaming("createEnemyBotBomb", {1292, 688}),
    roaming("createEnemyBotBomb", {707, 398}),
    roaming("createEnemyBotBomb", {220, 172}),
    roaming("createEnemyTrashDark", {1460, 1007}),
    roaming("createEnemyTrashDark", {582, 818}),
    roaming("createEnemyTrashDark", {387, 592}),
    roaming("createEnemyTrashDark", {1167, 932}),
    roaming("createEnemyTrashDark", {1557, 705}),
    roaming("createEnemyTrashDark", {308, 711}, false),
    roaming("createEnemyTrashDark", {1478, 824}, false),
};

// Between the two rocks east of the middle; nothing opens them.
constexpr MapPoint kBlockPosts[] = {{1130, 570}, {1180, 570}, {1230, 570}, {1280, 570}};
// In front of the west exit for as long as the Guardian lives.
constexpr MapPoint kWestExitPosts[] = {{55, 335}, {60, 370}, {50, 400}, {55, 435}};
// Across the mouth of the walled ground in the south-west, until the green ring is used.
constexpr MapPoint kRingPosts[] = {{310, 790}, {340, 790}, {370, 790}, {400, 790},
                                   {430, 790}, {460, 790}, {490, 790}, {520, 790}};
// Each row has its own lock, so opening the ring gate leaves the other two alone. The guardian row
// tests a boss although this screen sets no .boss, so its result comes from the record and not
// from a fight here. The last row and the activator below share the key "upCenterDown" and must
// keep sharing it, or the posts and the activator would disagree.
constexpr GateRow kGates[] = {
    {.lock = AreaLock::blockArea,
     .when = gateClosed("upCenterMiddle"),
     .constructor = "createBgCrateBlockBlocker",
     .points = kBlockPosts},
    {.lock = AreaLock::area,
     .when = bossAlive("guardian"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kWestExitPosts},
    {.lock = AreaLock::smallArea,
     .when = gateClosed("upCenterDown"),
     .constructor = "createBgCratesmallBlocker",
     .points = kRingPosts},
};

// The activator is tinted while it waits for the green ring, and holds it once used; the green
// ship that leaves the ring stands until the ring is found.
constexpr When kRingUsed{{"blockers", "upCenterDown", false}};
// The two activator rows share a place, a number and a Keep slot, and test "upCenterDown" in
// opposite senses, so one of them applies at a time. At first the tinted activator and the ship
// are both there. Once the ring is found, the ship's second test fails and it goes, while the
// tinted activator stays. Once the ring is used, the first row fails and the one with ringInIt
// takes its place. Loosening either test would put two activators on one spot.
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgActivator",
     .at = {210, 790},
     .number = 2,
     .tint = std::array<float, 3>{0.8f, 1, 0.9f},
     .keep = Keep::ringActivator,
     .when = gateClosed("upCenterDown")},
    {.constructor = "createBgActivator",
     .at = {210, 790},
     .number = 2,
     .keep = Keep::ringActivator,
     .ringInIt = true,
     .when = kRingUsed},
    {.constructor = "createBgCampSpaceShipGreen",
     .at = {1000, 600},
     .when = {{"blockers", "upCenterDown"}, {"blockers", "upCenterDownKey"}}},
};

// Both start below the ring posts at y 790, within the ground those posts close off. The first row
// also gives a second point and a number; the second leaves both at their defaults.
constexpr WaveUnit kWaveUnits[] = {
    {"createEnemyMinionDark", {180, 850}, MapPoint{220, 820}, 1000},
    {"createEnemyMinionDark", {350, 880}},
};
// Ties the units to the name by which the wave is called. They are not in kEnemies, so they are no
// part of the screen's ordinary enemies.
constexpr WaveRow kWaves[] = {{Wave::callAdditionalEnemies, kWaveUnits}};

// From here to kTreeSmallOrange2 these are bare positions, each list used by one row of kScenery.
// They are placed by hand around the gates and camps, and nothing in the tables checks for
// overlap.
constexpr MapPoint kBlocks[] = {{833, 186}, {638, 979},  {931, 790}, {882, 387},
                                {297, 501}, {1077, 841}, {687, 274}, {1467, 614},
                                {199, 954}, {979, 85},   {175, 350}, {955, 690},
                                {370, 400}, {1540, 513}, {126, 853}, {516, 627}};
constexpr MapPoint kBlocksBig[] = {{1421, 278}, {933, 958},  {921, 555}, {726, 140},
                                   {580, 145},  {1165, 259}, {775, 599}, {1238, 183},
                                   {1335, 788}, {360, 221},  {817, 309}};
constexpr MapPoint kPillars[] = {{86, 171},  {1061, 964}, {1451, 435}, {1353, 888},
                                 {549, 716}, {208, 641},  {342, 87}};
constexpr MapPoint kMediumRocks[] = {{814, 947},  {1155, 91}, {436, 481}, {144, 708},
                                     {1070, 751}, {510, 537}, {857, 667}, {1276, 1011},
                                     {825, 484},  {849, 81},  {502, 86}};
constexpr MapPoint kCrafts[] = {{194, 536}, {1297, 280}};
constexpr MapPoint kCraftsRed[] = {{79, 973}};
constexpr MapPoint kBrownGrass2[] = {{1071, 944}, {681, 75},   {1461, 415}, {973, 188}, {583, 528},
                                     {1363, 868}, {388, 302},  {1168, 642}, {778, 982}, {1558, 113},
                                     {461, 226},  {1241, 566}, {266, 906}};
// The last point lies far east of the map, as the list this screen was drawn from has it.
constexpr MapPoint kStickSkulls[] = {
    {1186, 507}, {796, 847},  {1576, 281}, {1223, 432}, {1077, 407}, {687, 747}, {1467, 180},
    {589, 293},  {1369, 633}, {394, 973},  {1564, 784}, {467, 898},  {2300, 300}};
constexpr MapPoint kBigTrees2Green[] = {{1498, 988}, {88, 56}, {1526, 736}, {1544, 132}, {646, 60}};
constexpr MapPoint kBigTrees3Orange[] = {{1512, 853}, {1377, 1031}, {246, 129},  {49, 744},
                                         {1423, 52},  {58, 599},    {1163, 967}, {1529, 243},
                                         {158, 246},  {1567, 621},  {1300, 980}};
constexpr MapPoint kBigTrees2Orange[] = {{1097, 448}, {707, 788},  {1106, 649}, {473, 234},
                                         {1350, 171}, {985, 263},  {1216, 641}, {339, 679},
                                         {558, 402},  {1289, 439}, {723, 418},  {259, 846}};
constexpr MapPoint kBigTreesOrange[] = {{649, 620},  {589, 827},  {1247, 865},
                                        {1349, 663}, {1062, 168}, {831, 823}};
// Mind the trailing digit: this list goes to createBgTree1Orange2, while kTrees1Orange further
// down goes to createBgTree1Orange.
constexpr MapPoint kTrees1Orange2[] = {{611, 225}, {718, 879}, {1449, 917}, {1156, 741}};
constexpr MapPoint kTreesMediumOrange[] = {{340, 569}, {1266, 732}, {431, 594}, {261, 725}};
constexpr MapPoint kTrees3Orange[] = {{1077, 360}, {687, 700}, {200, 37}, {980, 377}};
constexpr MapPoint kTrees2[] = {{641, 364}, {689, 532}, {434, 683}};
constexpr MapPoint kTrees2Orange[] = {{897, 142}, {1384, 371}, {232, 408}};
constexpr MapPoint kTreesSmallOrange[] = {{1463, 186}, {976, 866}, {586, 299}};
constexpr MapPoint kTrees1Orange[] = {{607, 523}, {412, 296}};
constexpr MapPoint kTreesMedium2Orange2[] = {{1235, 57}, {1430, 510}};
constexpr MapPoint kTrees2Green3[] = {{252, 229}, {435, 355}};
// Lists of a single point stay arrays so that they fit the same BundleSpot field as the long ones.
constexpr MapPoint kTreeMediumOrange2[] = {{916, 877}};
constexpr MapPoint kTree2Green[] = {{271, 352}};
constexpr MapPoint kTree1Green2[] = {{773, 245}};
constexpr MapPoint kTreeMediumGreen[] = {{261, 35}};
constexpr MapPoint kTreeMedium2Green2[] = {{1468, 350}};
constexpr MapPoint kTree1Yellow[] = {{725, 939}};
constexpr MapPoint kTree2Yellow[] = {{48, 880}};
constexpr MapPoint kTreeSmallOrange2[] = {{764, 66}};
// To add a kind of scenery, add a point list above and a row here; the list alone has no effect.
// The pairing is by position within the row, and the compiler cannot tell one list from another.
constexpr BundleSpot kScenery[] = {
    {"createBgBlock", kBlocks},
    {"createBgBlockBig", kBlocksBig},
    {"createBgPillar", kPillars},
    {"createBgMediumRock", kMediumRocks},
    {"createBgCraft", kCrafts},
    {"createBgCraftRed", kCraftsRed},
    {"createBrownGrass2Bundles", kBrownGrass2},
    {"createStickSkullBundles", kStickSkulls},
    {"createBigTreeBundles2Green", kBigTrees2Green},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
    {"createBgTree1Orange2", kTrees1Orange2},
    {"createBgTreeMediumOrange", kTreesMediumOrange},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTree2", kTrees2},
    {"createBgTree2Orange", kTrees2Orange},
    {"createBgTreeSmallOrange", kTreesSmallOrange},
    {"createBgTree1Orange", kTrees1Orange},
    {"createBgTreeMedium2Orange2", kTreesMedium2Orange2},
    {"createBgTree2Green3", kTrees2Green3},
    {"createBgTreeMediumOrange2", kTreeMediumOrange2},
    {"createBgTree2Green", kTree2Green},
    {"createBgTree1Green2", kTree1Green2},
    {"createBgTreeMediumGreen", kTreeMediumGreen},
    {"createBgTreeMedium2Green2", kTreeMedium2Green2},
    {"createBgTree1Yellow", kTree1Yellow},
    {"createBgTree2Yellow", kTree2Yellow},
    {"createBgTreeSmallOrange2", kTreeSmallOrange2},
};

// All three stand near the northern edge, between y 49 and 79, well away from the ring gate and
// the hub exit.
constexpr UnitSpot kAnimals[] = {
    {.constructor = "createFox", .at = {66, 65}},
    {.constructor = "createRat", .at = {1420, 49}},
    {.constructor = "createRat", .at = {652, 79}},
};

}  // namespace

// The base level depends on progress: 6 until the warlock is beaten and 8 afterwards. The camp
// minions, which use plain base(), therefore go from 6 to 8, and enemies with base(0, 1) start
// from the same raised base. The blood moon test is of the whenBeaten kind and names the
// bloodKing, with no drawTo as in the southern screen. The waves entry is needed as well as the
// gate: without it, the opening would have no units to call.
constexpr ScreenDef kMapCenterUp{
    .stage = 5,
    .builder = "buildMapCenterUp",
    .mapName = "mapCenterUp",
    .stem = "mapCenterUp",
    .word = "five",
    .music = "lurking",
    .module = "roofCenterUp",
    .secondRoof = true,
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::whenBeaten, .beaten = {"bloodKing"}},
    .level = {.base = 6,
              .baseUntilBeaten = "warlock",
              .baseOnceBeaten = 8,
              .bloodMoonOnceBeaten = "warlock"},
    .bloodMoonGuards = kBloodMoonGuards,
    .camps = kCamps,
    .enemies = kEnemies,
    .gates = kGates,
    .keyItems = kKeyItems,
    .campfire = MapPoint{1000, 460},
    .bundles = kScenery,
    .animals = kAnimals,
    .waves = kWaves};

}  // namespace game
