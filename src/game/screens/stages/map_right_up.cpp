// The Guardian's wooded camp east of stage 5, with a dungeon entrance down to stage 24. The
// strip along the north wall holds the ways in and out, the blue ship and the ring activator;
// the blue-ring gate in the north wall's gap keeps the Guardian's ground, and a row of posts the
// corner south of the western camp, whose pole tank stands just behind the thin end of its wall.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// The two sides of the passage north.
constexpr WallBox kWallBoxes[] = {
    {.area = {575, 0, 38, 60}, .wall = false, .isMapObject = true},
    {.area = {776, 0, 40, 60}, .wall = false, .isMapObject = true},
};

// The passage row spans x 615 to 783, since the blocks beside it end at 575 + 38 = 613 and begin
// at 776. It gives heights but no x for hero and robot, while the other two rows give both. The
// last row's box, x 1477 to 1498 and y 53 to 79, belongs with the dungeon entrance placed at
// {1470, 60}. Its landing {190, 90} must stay apart from the {330, 1530} that stage 4 uses for the
// same stage 24, as the two ways down come out at different ends.
constexpr ExitRow kExits[] = {
    {.area = {0, 280, 10, 180},
     .toStage = 5,
     .heroX = 1560,
     .heroY = 380,
     .robotX = 1550,
     .robotY = 370},
    {.area = {615, 0, 168, 15}, .toStage = 15, .heroY = 1030, .robotY = 1025},
    {.area = {1477, 53, 21, 26},
     .toStage = 24,
     .heroX = 190,
     .heroY = 90,
     .robotX = 180,
     .robotY = 80,
     .setsUnderGround = true},
};

// The level range is 0 to 1, a step below the 1 to 2 that stages 4 and 9 give their blood moon
// daggers. No state is set, so unlike a camp guard the dagger is not placed idle.
constexpr UnitSpot dagger(MapPoint at) {
    return {.constructor = "createEnemyDagger", .at = at, .level = base(0, 1)};
}
// The first dagger stands in the northern strip, the other four south of the gate rows at y 250
// and 310. The one at {400, 900} is level with the closed corner but well east of its posts, which
// end at x 230, so none is shut in there.
constexpr UnitSpot kBloodMoonGuards[] = {
    dagger({200, 200}),  dagger({400, 580}), dagger({1000, 450}),
    dagger({1400, 600}), dagger({400, 900}),
};

// The state is an optional so that a caller can pass std::nullopt and place a unit with no state
// of its own; leaving the argument out gives idle. The constructor name is only a view, so pass a
// string literal, which lives as long as the table does.
constexpr UnitSpot guard(std::string_view constructor, MapPoint at,
                         std::optional<EnemyState> state = EnemyState::idle) {
    return {.constructor = constructor, .at = at, .level = base(0, 1), .state = state};
}
// These hang on the camp row that holds the chest, not on the lone first tent, so moving them to
// the other row would part them from the chest they stand round at {100, 570}.
constexpr UnitSpot kWestCampGuards[] = {
    guard("createEnemyMinionDark", {60, 585}),
    guard("createEnemyMinionDark", {100, 595}),
    guard("createEnemyMinionDark", {140, 585}),
};
// The wheel passes std::nullopt and so is not held idle like the two minions beside it; stage 4's
// northern camp treats its wheel the same way.
constexpr UnitSpot kEastCampGuards[] = {
    guard("createEnemyMinionDark", {1470, 450}),
    guard("createEnemyMinionDark", {1510, 455}),
    guard("createEnemyWheel", {1550, 440}, std::nullopt),
};
// The western camp's first tent stands alone; its chest lies before the second.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent3", .at = {60, 550}}},
    {.tent = {.constructor = "createCampEnemyTent3", .at = {110, 550}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {100, 570},
               .treasure = "iron",
               .treasureKey = "eight"},
     .guards = kWestCampGuards},
    {.tent = {.constructor = "createCampEnemyTent2Dark", .at = {1500, 420}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {1500, 435},
               .treasure = "gold",
               .treasureKey = "secondeight"},
     .guards = kEastCampGuards},
};

// The last argument is the upper end of the level range, so a call without it gives base(0, 1) and
// the trash units, which pass 2, get base(0, 2). State stays unset, which is the difference from
// guard.
constexpr UnitSpot roaming(std::string_view constructor, MapPoint at, int draw = 1) {
    return {.constructor = constructor, .at = at, .level = base(0, draw)};
}
// The first minion goes through guard although it belongs to no camp, so it waits idle in the
// northern strip. The sleeper is written out because no helper here sets aggressive; its fields
// must keep the order in which UnitSpot declares them, or the initializer does not compile.
constexpr UnitSpot kEnemies[] = {
    guard("createEnemyMinionDark", {880, 100}),
    roaming("createEnemyMinionDark", {700, 400}),
    roaming("createEnemyMinionDark", {1300, 500}),
    roaming("createEnemyMinionDark", {320, 560}),
    roaming("createEnemyTrashDark", {300, 250}, 2),
    roaming("createEnemyTrashDark", {600, 650}, 2),
    roaming("createEnemyTrashDark", {900, 820}, 2),
    roaming("createEnemyTrashDark", {1250, 680}, 2),
    roaming("createEnemyTrashDark", {800, 1000}, 2),
    roaming("createEnemyTrashDark", {1400, 960}, 2),
    // Asleep in the south-east corner: it fights only once it is struck.
    {.constructor = "createEnemyTrashDark",
     .at = {1550, 1010},
     .aggressive = false,
     .level = base(0, 2)},
    roaming("createEnemyScifiArcherDark", {1200, 150}),
    roaming("createEnemyScifiArcherDark", {200, 720}),
    roaming("createEnemyScifiArcherDark", {550, 920}),
    roaming("createEnemyScifiArcherDark", {1100, 960}),
    roaming("createEnemyScifiArcherDark", {1480, 700}),
    roaming("createEnemyBotBomb", {520, 180}),
    roaming("createEnemyBotBomb", {350, 660}),
    roaming("createEnemyBotBomb", {1300, 420}),
    roaming("createEnemyBotBomb", {700, 860}),
    roaming("createEnemyWheel", {1250, 210}),
    roaming("createEnemyWheel", {950, 700}),
};

// The gap in the north wall: the blue ring's blocks in front, the Guardian's wall behind them.
constexpr MapPoint kArenaPosts[] = {{1010, 310}, {1055, 310}};
// These close the same gap as kArenaPosts, 60 further north, so the hero coming from the strip
// meets them first. The two rows have separate conditions: with the ring gate open, the wall at y
// 310 still depends on the Guardian alone.
constexpr MapPoint kRingPosts[] = {{1010, 250}, {1060, 250}};
// Across the corner south of the western camp.
constexpr MapPoint kCornerPosts[] = {{50, 790},  {80, 790},  {110, 790}, {140, 790},
                                     {170, 790}, {200, 790}, {230, 790}};
// Each row has its own lock and its own condition. The keys rightUpMiddle and rightUpDown are also
// used in kKeyItems and must stay the same in both tables: that way the corner posts and pole tank
// 2 are placed together and vanish together, and the ring blocks give way just when the activator
// is placed with the ring in it. Only the Guardian's wall sets setsWalledUp.
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("guardian"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kArenaPosts,
     .setsWalledUp = true},
    {.lock = AreaLock::blockArea,
     .when = gateClosed("rightUpMiddle"),
     .constructor = "createBgCrateBlockBlocker",
     .points = kRingPosts},
    {.lock = AreaLock::smallArea,
     .when = gateClosed("rightUpDown"),
     .constructor = "createBgCratesmallBlocker",
     .points = kCornerPosts},
};

// Ring activator 3 is tinted while it waits for the blue ring and holds it once placed; the blue
// ship that leaves the ring stands until the ring is found.
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgActivator",
     .at = {1350, 290},
     .number = 3,
     .tint = std::array<float, 3>{0.8f, 0.9f, 1},
     .keep = Keep::ringActivator,
     .when = gateClosed("rightUpMiddle")},
    {.constructor = "createBgActivator",
     .at = {1350, 290},
     .number = 3,
     .keep = Keep::ringActivator,
     .ringInIt = true,
     .when = {{"blockers", "rightUpMiddle", false}}},
    {.constructor = "createBgCampSpaceShipBlue",
     .at = {1300, 50},
     .when = {{"blockers", "rightUpMiddle"}, {"blockers", "rightUpMiddleKey"}}},
    {.constructor = "createBgPoleTank",
     .at = {250, 850},
     .number = 2,
     .when = gateClosed("rightUpDown")},
};

// The dungeon entrance around the way down.
constexpr PropSpot kProps[] = {
    {.constructor = "createBgDungeonEntrance", .at = {1470, 60}},
};

// From here to kScenery the arrays hold places only; what stands there is decided by the
// constructor name each is paired with in that table.
constexpr MapPoint kCrafts[] = {{560, 760}, {250, 150}};
constexpr MapPoint kCraftRed[] = {{1250, 900}};
constexpr MapPoint kSmallTrees[] = {{150, 100},  {400, 120}, {1050, 90},   {1560, 200}, {90, 680},
                                    {380, 780},  {650, 450}, {780, 560},   {1000, 640}, {1200, 560},
                                    {1400, 500}, {650, 980}, {1000, 1020}, {1540, 820}};
constexpr MapPoint kTrees1[] = {{330, 60},  {900, 230}, {1160, 200}, {80, 450},
                                {520, 400}, {880, 960}, {1330, 1010}};
constexpr MapPoint kTreesMedium2[] = {{1550, 120}, {300, 480}, {1050, 380}, {700, 1010}};
constexpr MapPoint kTrees3Orange[] = {{470, 60}, {1370, 160}, {560, 560}, {1450, 900}};
constexpr MapPoint kTreesSmallOrange[] = {{640, 250}, {200, 1000}, {1180, 820}};
constexpr MapPoint kTrees2Orange[] = {{1000, 150}, {100, 880}, {850, 480}};
constexpr MapPoint kTrees2Yellow[] = {{560, 120}, {330, 380}, {1300, 760}};
constexpr MapPoint kTreesMedium[] = {{140, 380}, {1520, 560}};
constexpr MapPoint kTreesBig[] = {{60, 120}, {1560, 1000}};
// Not to be confused with kSmallTrees: this one goes to createBgTreeSmall, the other to
// createBgSmallTree.
constexpr MapPoint kTreeSmall[] = {{860, 620}};
constexpr MapPoint kTreeSmallOrange2[] = {{1430, 240}};
constexpr MapPoint kTree1Orange[] = {{500, 1000}};
// One digit sets this apart from kTrees2Orange, which goes to createBgTree2Orange, while this goes
// to createBgTree2Orange2.
constexpr MapPoint kTree2Orange2[] = {{1150, 400}};
constexpr MapPoint kTreeMedium2Orange2[] = {{300, 1000}};
constexpr MapPoint kTree1Yellow[] = {{950, 900}};
constexpr MapPoint kPoles[] = {{370, 200}, {850, 380}, {1350, 620}, {620, 820}, {1050, 880}};
constexpr MapPoint kPoles2[] = {{1150, 260}, {750, 660}, {1450, 1000}};
constexpr MapPoint kBigTrees2[] = {{200, 60}, {1200, 60}, {880, 1010}, {90, 1030}};
constexpr MapPoint kGrass[] = {{460, 240},  {760, 250}, {1400, 230}, {240, 490},
                               {160, 660},  {650, 350}, {950, 550},  {1350, 400},
                               {1150, 700}, {500, 820}, {850, 1000}, {1250, 1000}};
constexpr MapPoint kBrownGrass[] = {{300, 120}, {1300, 150}, {1520, 260}, {320, 870},  {120, 1000},
                                    {800, 450}, {1100, 500}, {1450, 780}, {600, 1010}, {1000, 760}};
constexpr MapPoint kStickSkulls[] = {{200, 260}, {650, 190},  {1450, 140}, {250, 640},
                                     {750, 820}, {1200, 860}, {1540, 620}};
constexpr MapPoint kBigTrees3Orange[] = {{380, 40},   {1000, 40},  {1550, 320},
                                         {60, 1040},  {560, 1015}, {1200, 1015},
                                         {1560, 700}, {700, 500},  {1400, 420}};
constexpr MapPoint kBigTrees2Orange[] = {{720, 40},    {1300, 100},  {220, 520}, {300, 940},
                                         {1000, 1010}, {1450, 1015}, {500, 700}, {1230, 390}};
constexpr MapPoint kBigTreesOrange[] = {{100, 250}, {1100, 650}, {800, 900}};
// Each array above is used in exactly one row, and a new one has no effect until it gets a row
// here. To add one more of a kind, add a point to its array: kCrafts has two points for
// createBgCraft. Many names differ by a digit or by word order, so check the pair when changing
// either side.
constexpr BundleSpot kScenery[] = {
    {"createBgCraft", kCrafts},
    {"createBgCraftRed", kCraftRed},
    {"createBgSmallTree", kSmallTrees},
    {"createBgTree1", kTrees1},
    {"createBgTreeMedium2", kTreesMedium2},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTreeSmallOrange", kTreesSmallOrange},
    {"createBgTree2Orange", kTrees2Orange},
    {"createBgTree2Yellow", kTrees2Yellow},
    {"createBgTreeMedium", kTreesMedium},
    {"createBgTreeBig", kTreesBig},
    {"createBgTreeSmall", kTreeSmall},
    {"createBgTreeSmallOrange2", kTreeSmallOrange2},
    {"createBgTree1Orange", kTree1Orange},
    {"createBgTree2Orange2", kTree2Orange2},
    {"createBgTreeMedium2Orange2", kTreeMedium2Orange2},
    {"createBgTree1Yellow", kTree1Yellow},
    {"bundlePole", kPoles},
    {"bundlePole2", kPoles2},
    {"createBigTreeBundles2", kBigTrees2},
    {"createGrassBundles", kGrass},
    {"createBrownGrass2Bundles", kBrownGrass},
    {"createStickSkullBundles", kStickSkulls},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
};

// The fox at {150, 950} starts in the closed corner, south of the posts that run from x 50 to 230
// at y 790.
constexpr UnitSpot kAnimals[] = {
    {.constructor = "createFox", .at = {150, 950}},
    {.constructor = "createRat", .at = {600, 200}},
    {.constructor = "createDeer", .at = {1400, 180}},
    {.constructor = "createElk", .at = {800, 600}},
};

// Sent from the Guardian's ground once the blue ring has opened its gate.
constexpr WaveUnit kWaveUnits[] = {
    {"createEnemyScifiArcherDark", {1500, 380}, MapPoint{1460, 380}, 1000},
    {"createEnemyMinionDark", {1420, 510}, MapPoint{1420, 410}, 1200},
    {"createEnemyScifiArcherDark", {1350, 600}, MapPoint{1380, 500}, 1400},
};
// A single wave, found by its Wave value. Its units start around the eastern camp, whose tent
// stands at {1500, 420}, and each has a second point close to its start: the minion's lies 100
// further north, from {1420, 510} to {1420, 410}.
constexpr WaveRow kWaves[] = {{Wave::callAdditionalEnemies2, kWaveUnits}};

}  // namespace

// Unlike on stages 4 and 9, the screen's own boss has no part in the blood moon or the level:
// those name the Blood King, the Tarnished and "caged", and the base goes from 7 to 11 once
// "caged" is beaten. The Guardian's key must match the one in bossAlive in kGates, or his wall
// would no longer follow his life. The campfire at {730, 170} lies in the northern strip, within
// reach without opening a gate.
constexpr ScreenDef kMapRightUp{.stage = 8,
                                .builder = "buildMapRightUp",
                                .mapName = "mapRightUp",
                                .stem = "mapRightUp",
                                .word = "eight",
                                .music = "lurking",
                                .module = "roofRightUp",
                                .secondRoof = true,
                                .wallBoxes = kWallBoxes,
                                .exits = kExits,
                                .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                                              .beaten = {"bloodKing", "tarnished"},
                                              .drawTo = 1},
                                .level = {.base = 7,
                                          .baseUntilBeaten = "caged",
                                          .baseOnceBeaten = 11,
                                          .bloodMoonOnceBeaten = "caged"},
                                .storyOnEntry = StoryStep{"warningStory", 2, 3},
                                .bloodMoonGuards = kBloodMoonGuards,
                                .camps = kCamps,
                                .enemies = kEnemies,
                                .boss = BossSpot{.constructor = "createEnemyGuardian",
                                                 .key = "guardian",
                                                 .level = 10,
                                                 .at = {1000, 530}},
                                .gates = kGates,
                                .keyItems = kKeyItems,
                                .campfire = MapPoint{730, 170},
                                .props = kProps,
                                .bundles = kScenery,
                                .animals = kAnimals,
                                .waves = kWaves};

}  // namespace game
