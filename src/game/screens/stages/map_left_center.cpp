// The first screen, east of the start: the way to the hub, the Emperor's dead end in the south and
// a hole down into the underground.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// Lays out one screen as constexpr tables that the ScreenDef at the end ties together. What the
// player has achieved enters through conditions on the rows: the boss "medium" holds two gates,
// the blocker "leftCenterMiddle" holds a third gate and decides how the ring activator looks, and
// "leftCenterDown" holds the rocks in the south. These links are made by matching text, so a key
// has to be spelled alike wherever it is used. The helpers guard(), roaming() and southRock() fill
// in the fields that their rows have in common.
constexpr WallBox kWallBoxes[] = {
    {.area = {1260, 635, 148, 50}, .isMapObject2 = true},
    {.area = {1478, 635, 148, 50}, .isMapObject2 = true},
};

// An area is x, y, width and height: the first is a strip from x 1610 to 1620 and y 30 to 300 on
// the east edge. The edge exits set one coordinate, while the hole, which lies inside the map,
// sets both and also switches to the underground. An arrival point must lie clear of the exit that
// leads back: the southern exit puts the hero at y 60 in stage 7, whose own exit ends at y 30.
constexpr ExitRow kExits[] = {
    {.area = {1610, 30, 10, 270}, .toStage = 2, .heroX = 90, .robotX = 85},
    {.area = {0, 20, 10, 200}, .toStage = 20, .heroX = 1570, .robotX = 1560},
    {.area = {290, 1070, 100, 10}, .toStage = 7, .heroY = 60, .robotY = 70},
    {.area = {1337, 970, 21, 26},
     .toStage = 22,
     .heroX = 160,
     .heroY = 1530,
     .robotX = 170,
     .robotY = 1540,
     .setsUnderGround = true},
};

// Kept apart from kEnemies because the definition hands them over in a field of their own,
// bloodMoonGuards. The second one has the same point as the boss, {1450, 500}, so the two have to
// be considered together when either moves.
constexpr UnitSpot kBloodMoonGuards[] = {
    {.constructor = "createEnemyDagger", .at = {1060, 710}, .level = base(0, 1)},
    {.constructor = "createEnemyDagger", .at = {1450, 500}, .level = base(0, 1)},
    {.constructor = "createEnemyDagger", .at = {980, 900}, .level = base(0, 1)},
    {.constructor = "createEnemyDagger", .at = {800, 180}, .level = base(0, 1)},
    {.constructor = "createEnemyDagger", .at = {780, 580}, .level = base(0, 1)},
    {.constructor = "createEnemyDagger", .at = {1220, 250}, .level = base(0, 1)},
};

// A camp guard stands still until the hero comes near.
constexpr UnitSpot guard(std::string_view constructor, MapPoint at) {
    // The constructor is a parameter because the camps here mix two kinds of unit. The idle state
    // is what sets these rows apart from those of roaming(), which leaves it unset.
    return {.constructor = constructor, .at = at, .level = base(0, 1), .state = EnemyState::idle};
}
// The northern camp has no chest: its guards always stand.
constexpr UnitSpot kNorthCampGuards[] = {
    guard("createEnemyToadRed", {750, 140}),
    guard("createEnemyMud", {790, 140}),
};
// Guards of the camp whose chest has the key "one". They stand on either side of that chest, at x
// 225 and 265 against its 250.
constexpr UnitSpot kWestCampGuards[] = {
    guard("createEnemyToadRed", {225, 325}),
    guard("createEnemyMud", {265, 320}),
};
// Guards of the camp whose chest has the key "secondone"; all three stand 30 to 40 below it.
constexpr UnitSpot kEastCampGuards[] = {
    guard("createEnemyToadRed", {1080, 180}),
    guard("createEnemyToadRed", {1140, 180}),
    guard("createEnemyMud", {1100, 190}),
};
// The first row leaves out the chest and so keeps the field's default, which is what makes its
// guards independent of a treasure. The other two need different keys to be told apart, and follow
// the pattern of the screen's word: "one" and "secondone".
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent3", .at = {750, 120}}, .guards = kNorthCampGuards},
    {.tent = {.constructor = "createCampEnemyTent1", .at = {250, 300}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {250, 305},
               .treasure = "clay",
               .treasureKey = "one"},
     .guards = kWestCampGuards},
    {.tent = {.constructor = "createCampEnemyTent1", .at = {1100, 140}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {1100, 150},
               .treasure = "gold",
               .treasureKey = "secondone"},
     .guards = kEastCampGuards},
};

// The default level covers most rows, and a row passes its own where it differs: the balls use
// base(1, 1) and the three strong guards fixedLevel(16). That 16 equals the base level of stage 7,
// which lies behind the southern exit they stand around, with two of them at x 250 and 430 on
// either side of its span from 290 to 390. If stage 7 gets another base, this number does not
// follow.
constexpr UnitSpot roaming(std::string_view constructor, MapPoint at,
                           LevelChoice level = base(0, 1)) {
    return {.constructor = constructor, .at = at, .level = level};
}
// The three strong guards keep the south-west corner, where the warning is given.
constexpr UnitSpot kEnemies[] = {
    roaming("createEnemyGuard", {250, 980}, fixedLevel(16)),
    roaming("createEnemyGuard", {430, 980}, fixedLevel(16)),
    roaming("createEnemyGuard", {370, 930}, fixedLevel(16)),
    roaming("createEnemyMud", {550, 100}),
    roaming("createEnemyMud", {800, 500}),
    roaming("createEnemyToadRed", {610, 670}),
    roaming("createEnemyToadRed", {320, 660}),
    roaming("createEnemyMud", {100, 350}),
    roaming("createEnemyToadRed", {200, 390}),
    roaming("createEnemyMud", {450, 450}),
    roaming("createEnemyMud", {1100, 410}),
    roaming("createEnemyToadRed", {1100, 520}),
    roaming("createEnemyMud", {900, 750}),
    roaming("createEnemyBall", {1300, 200}, base(1, 1)),
    roaming("createEnemyToadRed", {1500, 900}),
    roaming("createEnemyToadRed", {500, 360}),
    roaming("createEnemyBall", {1420, 780}, base(1, 1)),
    roaming("createEnemyBall", {120, 460}, base(1, 1)),
};

// The gap between the two wall boxes, the way into the arena.
constexpr MapPoint kArenaPosts[] = {{1427, 685}, {1467, 688}};
// In front of the exit to the hub for as long as the medium lives.
constexpr MapPoint kHubExitPosts[] = {{1600, 84},  {1590, 124}, {1600, 164},
                                      {1590, 204}, {1600, 244}, {1590, 280}};
// The red-ring gate.
constexpr MapPoint kRingPosts[] = {{1250, 696}, {1260, 716}, {1250, 736}, {1260, 756}, {1250, 776}};
// The first two rows share one condition, so the death of "medium" frees both the arena and the
// way to the hub; the third depends on the ring puzzle alone. The arena posts must fit the wall
// boxes: the left box ends at x 1260 + 148 = 1408 and the right one begins at 1478, which leaves a
// gap of 70 for the posts at 1427 and 1467. The hub posts, from y 84 to 280, likewise stand before
// the exit strip from y 30 to 300.
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("medium"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kArenaPosts},
    {.lock = AreaLock::area,
     .when = bossAlive("medium"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kHubExitPosts},
    {.lock = AreaLock::smallArea,
     .when = gateClosed("leftCenterMiddle"),
     .constructor = "createBgCratesmallBlocker",
     .points = kRingPosts},
};

// The ring activator is tinted while it waits for the red ring, and holds it once placed; the red
// ship that leaves the ring stands until the ring is found. The rocks close the way south until
// one is blown up.
constexpr PropSpot southRock(MapPoint at) {
    // The four rocks share one condition, so opening "leftCenterDown" removes the whole row from
    // later builds and not just the rock that was hit. Their x values, 307 to 376, lie within the
    // southern exit's span of 290 to 390, and they stand just above its top edge at y 1070.
    return {.constructor = "createBgSmallRock",
            .at = at,
            .number = 1,
            .when = gateClosed("leftCenterDown")};
}
// The first two rows are one activator in two states, so they share a position and have opposite
// conditions; move or change them together, or the activator will jump or appear twice. The ship
// needs both blockers. With both closed, the ship and the tinted activator stand; once the ring is
// found, the ship is gone and the tinted activator still waits; once the gate is open, the
// activator with the ring takes its place.
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgActivator",
     .at = {1200, 650},
     .number = 1,
     .tint = std::array<float, 3>{1, 0.7f, 0.7f},
     .keep = Keep::ringActivator,
     .when = gateClosed("leftCenterMiddle")},
    {.constructor = "createBgActivator",
     .at = {1200, 650},
     .number = 1,
     .keep = Keep::ringActivator,
     .ringInIt = true,
     .when = {{"blockers", "leftCenterMiddle", false}}},
    {.constructor = "createBgCampSpaceShipRed",
     .at = {45, 440},
     .when = {{"blockers", "leftCenterMiddle"}, {"blockers", "leftCenterMiddleKey"}}},
    southRock({307, 1050}),
    southRock({330, 1055}),
    southRock({352, 1050}),
    southRock({376, 1055}),
};

// The dungeon entrance around the hole.
constexpr PropSpot kProps[] = {
    {.constructor = "createBgDungeonEntrance", .at = {1330, 975}},
};

// A single point is still written as an array, since a BundleSpot pairs a constructor with a list.
constexpr MapPoint kGiganticSword[] = {{300, 420}};
constexpr MapPoint kSkulls[] = {{350, 880}, {1420, 860}};
constexpr MapPoint kHands[] = {{250, 880}, {1170, 860}};
constexpr MapPoint kPillars[] = {{300, 130}, {620, 900}, {620, 980}, {760, 650}};
constexpr MapPoint kSwords[] = {{730, 300}, {1100, 300}, {100, 950}, {140, 650}};
constexpr MapPoint kSword2[] = {{160, 990}};
constexpr MapPoint kMediumSwords[] = {{230, 190}, {1420, 270}};
constexpr MapPoint kGrass[] = {{450, 170}, {1200, 800}, {1500, 900}, {300, 160},  {500, 300},
                               {900, 650}, {1300, 800}, {1500, 250}, {300, 700},  {400, 870},
                               {900, 800}, {1300, 200}, {1530, 900}, {1070, 400}, {1400, 600},
                               {420, 840}, {520, 740}};
constexpr MapPoint kGrass2[] = {{50, 1020},  {550, 520},  {250, 530},  {40, 840},   {220, 840},
                                {1200, 350}, {1190, 520}, {1400, 600}, {1010, 650}, {1010, 860}};
// Not to be mixed up with kTreesSmall below: this array goes to "createBgSmallTree", that one to
// "createBgTreeSmall".
constexpr MapPoint kSmallTrees[] = {{690, 60}, {250, 560}, {665, 460}};
constexpr MapPoint kTrees1[] = {{800, 250},  {630, 320},  {1030, 260}, {1210, 560}, {70, 880},
                                {280, 200},  {1510, 280}, {1560, 710}, {810, 790},  {900, 400},
                                {640, 270},  {660, 610},  {560, 190},  {440, 50},   {520, 540},
                                {1300, 620}, {550, 740}};
constexpr MapPoint kTrees2Orange[] = {{880, 160}, {1210, 390}};
constexpr MapPoint kTrees1Orange2[] = {{910, 470}, {890, 220}};
constexpr MapPoint kTrees2[] = {{920, 550}, {1030, 190}, {1030, 480}, {410, 640}, {1280, 285}};
constexpr MapPoint kSmallTreeBundle[] = {{850, 300}};
constexpr MapPoint kTreesSmall[] = {{655, 420}, {800, 1020}};
constexpr MapPoint kSmallTreeBundle2[] = {{450, 550}};
constexpr MapPoint kBigTrees[] = {{750, 65}, {480, 290}, {150, 530}, {1250, 70}, {1380, 380}};
constexpr MapPoint kTreesMedium[] = {{860, 840}, {920, 610}};
constexpr MapPoint kBigTrees2[] = {{940, 1020}, {130, 315}, {1450, 65}, {190, 75}, {550, 850}};
constexpr MapPoint kBigTrees3Orange[] = {{240, 840}, {670, 380},  {500, 630},  {1380, 270},
                                         {410, 170}, {150, 1010}, {1520, 360}, {1150, 810}};
// The list this screen was drawn from also held a point far east of the map: left out.
constexpr MapPoint kBigTrees2Orange[] = {
    {1325, 700}, {80, 205}, {1000, 650}, {660, 740}, {1480, 1020}};
constexpr MapPoint kBigTreesOrange[] = {
    {180, 640}, {1350, 920}, {600, 1020}, {940, 840}, {340, 750}};
constexpr MapPoint kTrees1Orange[] = {{580, 55}, {550, 285}, {1580, 860}};
constexpr MapPoint kTree2Orange2[] = {{650, 550}};
constexpr MapPoint kTreesMediumOrange[] = {{1585, 760}, {1020, 350}, {200, 750}};
constexpr MapPoint kTreesMedium2Orange2[] = {{1190, 910}, {280, 290}};
constexpr MapPoint kTrees2Yellow[] = {{1200, 470}, {840, 890}, {1020, 420}, {900, 290}};
constexpr MapPoint kTrees3Orange[] = {{720, 450}, {1140, 120}, {1570, 625}, {380, 550},
                                      {280, 400}, {1010, 750}, {1470, 170}};
constexpr MapPoint kSmallOrange2[] = {{1490, 70}, {770, 560}};
constexpr MapPoint kSmallOrange[] = {{100, 900}, {400, 390}};
constexpr MapPoint kRidgesTall[] = {{510, 50}, {800, 850}, {50, 1000}, {70, 720}, {1070, 100}};
constexpr MapPoint kRidgesWide[] = {{850, 80}};
constexpr MapPoint kCraftsRed[] = {{690, 540}, {390, 830}, {1110, 50}};
// The array names do not follow the constructor names exactly, and the compiler accepts any
// MapPoint array in any row. Check the pair by eye when adding one, above all where the names
// differ by a final 2, as with kGrass and kGrass2.
constexpr BundleSpot kScenery[] = {
    {"createBgGiganticSword", kGiganticSword},
    {"createBgSkull", kSkulls},
    {"createBgHand", kHands},
    {"createPillarBundles", kPillars},
    {"createSwordBundles", kSwords},
    {"createBgSword2", kSword2},
    {"createBgMediumSword", kMediumSwords},
    {"createGrassBundles", kGrass},
    {"createGrassBundles2", kGrass2},
    {"createBgSmallTree", kSmallTrees},
    {"createBgTree1", kTrees1},
    {"createBgTree2Orange", kTrees2Orange},
    {"createBgTree1Orange2", kTrees1Orange2},
    {"createBgTree2", kTrees2},
    {"createSmallTreeBundles", kSmallTreeBundle},
    {"createBgTreeSmall", kTreesSmall},
    {"createSmallTreeBundles2", kSmallTreeBundle2},
    {"createBigTreeBundles", kBigTrees},
    {"createBgTreeMedium", kTreesMedium},
    {"createBigTreeBundles2", kBigTrees2},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
    {"createBgTree1Orange", kTrees1Orange},
    {"createBgTree2Orange2", kTree2Orange2},
    {"createBgTreeMediumOrange", kTreesMediumOrange},
    {"createBgTreeMedium2Orange2", kTreesMedium2Orange2},
    {"createBgTree2Yellow", kTrees2Yellow},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTreeSmallOrange2", kSmallOrange2},
    {"createBgTreeSmallOrange", kSmallOrange},
    {"createBgRidgeTall", kRidgesTall},
    {"createBgRidgeWide", kRidgesWide},
    {"createBgCraftRed", kCraftsRed},
};

// Animals use the same row type as the enemies but set neither level nor state, so both keep their
// defaults.
constexpr UnitSpot kAnimals[] = {
    {.constructor = "createRat", .at = {1180, 1055}},
    {.constructor = "createRat", .at = {450, 590}},
    {.constructor = "createRat", .at = {1300, 310}},
    {.constructor = "createElk", .at = {330, 35}},
};

}  // namespace

// The base level is 4 until "caged" is beaten and 10 afterwards, and the same key also serves as a
// trigger for the blood moon, beside "bloodKing". The boss has a level of his own, 6, which does
// not move with that switch. His key "medium" is the text that bossAlive() gets in two gate rows,
// so renaming it here alone would cut both gates loose from him. The initializers have to stay in
// the order in which ScreenDef declares its fields.
constexpr ScreenDef kMapLeftCenter{
    .stage = 1,
    .builder = "buildMapLeftCenter",
    .mapName = "mapLeftCenter",
    .stem = "mapLeftCenter",
    .word = "one",
    .music = "lurking",
    .module = "roofLeftCenter",
    .wallBoxes = kWallBoxes,
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::whenBeaten, .beaten = {"bloodKing"}},
    .level = {.base = 4,
              .baseUntilBeaten = "caged",
              .baseOnceBeaten = 10,
              .bloodMoonOnceBeaten = "caged"},
    .storyOnEntry = StoryStep{"tutorialStory", 2, 3},
    .bloodMoonGuards = kBloodMoonGuards,
    .camps = kCamps,
    .enemies = kEnemies,
    .boss =
        BossSpot{
            .constructor = "createEnemyMediumRed", .key = "medium", .level = 6, .at = {1450, 500}},
    .gates = kGates,
    .keyItems = kKeyItems,
    .campfire = MapPoint{1150, 1000},
    .props = kProps,
    .bundles = kScenery,
    .animals = kAnimals};

}  // namespace game
