// The far-western surface between stages 6 and 19. The hero comes in from stage 6 in the
// south-east; a door post keeps the top exit to stage 19 shut until the hook has dragged a rock
// from below it onto the floor button further south, bone gate 4 closes the passage north of
// the campfire, and a row of small posts the south corridor until a hook bomb sets off one of
// the rockets behind it.
#include "game/records/world.hpp"
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 77, 0, 1080)},
    {.box = sides(0, 1430, 0, 43)},
    {.box = sides(1461, 1620, 0, 43)},
    {.box = sides(265, 530, 170, 415)},
    {.box = sides(710, 990, 260, 640)},
    {.box = sides(270, 1425, 640, 800)},
    {.box = sides(0, 1620, 1045, 1080)},
    {.box = sides(1223, 1320, 0, 545)},
    {.box = sides(1585, 1620, 0, 940)},
    {.box = sides(1585, 1620, 990, 1080)},
    // The statue's footing at bone gate 4's east end, where the last post leaves a gap the hero
    // would slip through against the wall.
    {.box = sides(1206, 1223, 314, 330)},
    // A rock at the foot of the south corridor's post row, which stops short of the corridor's
    // floor.
    {.box = sides(890, 920, 986, 1045)},
};

constexpr ExitRow kExits[] = {
    {.area = {1590, 940, 30, 50},
     .toStage = 6,
     .heroX = 100,
     .heroY = 950,
     .robotX = 110,
     .robotY = 960},
    {.area = {1429, 0, 32, 10},
     .toStage = 19,
     .heroX = 1440,
     .heroY = 1020,
     .robotX = 1445,
     .robotY = 1010},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int from, int to) {
    return {.constructor = constructor, .at = where, .level = base(from, to)};
}

// Under the blood moon five daggers come, two of them behind the gates.
constexpr UnitSpot kBloodMoonGuards[] = {
    at("createEnemyDagger", {840, 940}, 1, 2),  at("createEnemyDagger", {1470, 520}, 1, 2),
    at("createEnemyDagger", {1480, 780}, 1, 2), at("createEnemyDagger", {200, 580}, 1, 2),
    at("createEnemyDagger", {640, 300}, 1, 2),
};

// A camp guard stands still until the hero comes near.
constexpr UnitSpot guard(std::string_view constructor, MapPoint where) {
    return {
        .constructor = constructor, .at = where, .level = base(0, 1), .state = EnemyState::idle};
}
constexpr UnitSpot kWestCampGuards[] = {
    guard("createEnemyWarrior", {240, 480}), guard("createEnemyGunner", {270, 490}),
    guard("createEnemyHunter", {300, 500}),  guard("createEnemyGunner", {330, 490}),
    guard("createEnemyWarrior", {370, 480}),
};
constexpr UnitSpot kNorthCampGuards[] = {
    guard("createEnemyGunner", {980, 130}),
    guard("createEnemyHunter", {1015, 140}),
    guard("createEnemyHunter", {1045, 140}),
    guard("createEnemyGunner", {1075, 130}),
};
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent2", .at = {300, 450}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {300, 460},
               .treasure = "healPotion",
               .treasureKey = "eighteen"},
     .guards = kWestCampGuards},
    {.tent = {.constructor = "createCampEnemyTent1", .at = {1030, 100}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {1030, 110},
               .treasure = "lithium",
               .treasureKey = "secondeighteen"},
     .guards = kNorthCampGuards},
};

// The screen's own; then the two rocket targets west of the post row, which stand asleep and
// only a hook bomb's blast sets off.
constexpr UnitSpot rocket(MapPoint where, int number) {
    return {.constructor = "createEnemyRocketActivator",
            .at = where,
            .aggressive = false,
            .level = noLevel(),
            .number = number,
            .when = gateClosed("leftLeftUpDown")};
}
constexpr UnitSpot kEnemies[] = {
    at("createEnemyWarrior", {1400, 300}, 0, 1),
    at("createEnemyWarrior", {1520, 450}, 0, 1),
    at("createEnemyWarrior", {1150, 590}, 0, 1),
    at("createEnemyWarrior", {1000, 900}, 0, 1),
    at("createEnemyWarrior", {600, 900}, 0, 1),
    at("createEnemyWarrior", {300, 950}, 0, 1),
    at("createEnemyWarrior", {150, 700}, 0, 1),
    at("createEnemyWarrior", {400, 550}, 0, 1),
    at("createEnemyWarrior", {600, 150}, 0, 1),
    at("createEnemyHunter", {1100, 150}, 0, 1),
    at("createEnemyHunter", {800, 100}, 0, 1),
    at("createEnemyHunter", {1350, 880}, 0, 1),
    at("createEnemyHunter", {200, 100}, 0, 1),
    at("createEnemyCaster", {1500, 200}, 0, 1),
    at("createEnemyCaster", {1200, 950}, 0, 1),
    at("createEnemyCaster", {500, 480}, 0, 1),
    at("createEnemyCaster", {850, 200}, 0, 1),
    at("createEnemyTrash", {120, 400}, 0, 1),
    at("createEnemyTrash", {650, 1000}, 0, 1),
    at("createEnemyTrash", {1300, 1000}, 0, 1),
    at("createEnemyGunner", {400, 120}, 0, 1),
    at("createEnemyGunner", {1100, 480}, 0, 1),
    rocket({775, 920}, 2),
    rocket({780, 860}, 3),
};

// Bone gate 4 across the passage north of the campfire.
constexpr MapPoint kBonePosts[] = {{1028, 350}, {1100, 350}, {1172, 350}};
// Seven small posts across the south corridor, opened by a rocket behind them.
constexpr MapPoint kCorridorPosts[] = {{900, 820}, {890, 850}, {880, 880}, {870, 910},
                                       {880, 940}, {890, 970}, {900, 1000}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::boneArea,
     .when = gateClosed("leftLeftUpLeft"),
     .constructor = "createBgBoneBlocker",
     .points = kBonePosts,
     .number = 4},
    {.lock = AreaLock::smallArea,
     .when = gateClosed("leftLeftUpDown"),
     .constructor = "createBgCratesmallBlocker",
     .points = kCorridorPosts},
};

// While the top exit is shut: its door posts (the second in the exit's gap; the first stands in
// the east corridor), the rock below the exit and floor button 3, which takes the rock when the
// hook drags it over the button. Once it has, the rock stands dead on the button's spot. The
// button knows its own number; the rock carries none, since the hook opens the passages of other
// screens for rocks numbered as theirs (1 and 3), however far from them they are hooked. A
// statue stands at the bone gate's east end while the gate does; the skull head of bone soul 4
// waits in the north-west; the story's dirt lies on the post row.
constexpr When kTopExitShut = gateClosed("leftLeftUpRight");
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgCratesmallBlocker",
     .at = {1505, 720},
     .keep = Keep::leftUpAboveMiddleBlocker,
     .when = kTopExitShut},
    {.constructor = "createBgCratesmallBlocker",
     .at = {1443, 40},
     .keep = Keep::leftUpAboveMiddleBlocker2,
     .when = kTopExitShut},
    {.constructor = "createBgPullableRidge", .at = {1445, 70}, .when = kTopExitShut},
    {.constructor = "createBgFloorButton", .at = {1450, 610}, .number = 3, .when = kTopExitShut},
    {.constructor = "createBgPullableRidge",
     .at = {1450, 610},
     .isDead = true,
     .when = {{"blockers", "leftLeftUpRight", false}}},
    {.constructor = "createBgStatue", .at = {1213, 345}, .when = gateClosed("leftLeftUpLeft")},
    {.constructor = "createBgSkullHeadActivator",
     .at = {150, 250},
     .number = 4,
     .when = {{"blockers", "leftLeftUpLeft"}, {"blockers", "leftLeftUpLeftKey"}}},
    {.constructor = "createBgDirt", .at = {880, 900}, .when = gateClosed("leftLeftUpDown")},
};

constexpr MapPoint kStickSkulls[] = {
    {150, 80},   {480, 60},    {700, 120},   {940, 60},   {1180, 220}, {1370, 120}, {1540, 140},
    {1540, 600}, {1380, 1020}, {1050, 1020}, {500, 1020}, {120, 1000}, {130, 560}};
constexpr MapPoint kStatues[] = {{1380, 600}, {500, 200}, {100, 1010}, {1000, 1000}, {680, 450}};
constexpr MapPoint kSkullHeads[] = {{400, 950}, {1200, 100}, {1000, 830}};
constexpr MapPoint kRidgesTall[] = {{120, 150},  {100, 620},  {230, 900},   {600, 100},
                                    {900, 200},  {300, 1000}, {1100, 1000}, {1360, 200},
                                    {1550, 300}, {640, 470}};
// Two of them stand on one point.
constexpr MapPoint kRidgesWide[] = {{1190, 510}, {1190, 510}, {450, 120}, {750, 230}, {600, 590},
                                    {550, 850},  {1300, 850}, {200, 350}, {850, 80}};
constexpr MapPoint kRidges[] = {{400, 560}, {1150, 150}, {1380, 420}};
constexpr MapPoint kTrees1[] = {{100, 300},   {560, 300}, {1060, 200}, {1350, 350},
                                {1200, 1020}, {450, 880}, {650, 560}};
constexpr MapPoint kTree1Orange[] = {{250, 60}};
constexpr MapPoint kTree1Green[] = {{1560, 820}};
constexpr MapPoint kTrees1Green2[] = {{180, 980}, {700, 1020}, {1500, 1020}, {1560, 50}};
constexpr MapPoint kTree1Green3[] = {{1340, 60}};
constexpr MapPoint kTrees2Orange[] = {{800, 220}, {250, 640}, {1000, 580}};
constexpr MapPoint kTrees2Orange2[] = {{560, 420}, {1140, 830}};
constexpr MapPoint kTrees2Yellow[] = {{1010, 480}, {90, 820}, {700, 850}};
constexpr MapPoint kTrees3Green[] = {{1540, 680}, {1470, 1000}, {120, 500}};
constexpr MapPoint kTree3Orange[] = {{420, 470}};
constexpr MapPoint kTreesMediumOrange[] = {{700, 60}, {240, 220}, {1200, 870}, {480, 620}};
constexpr MapPoint kTreeMediumOrange2[] = {{1100, 60}};
constexpr MapPoint kTreeMedium2Orange[] = {{350, 840}};
constexpr MapPoint kTreesMedium2Orange2[] = {{1530, 380}, {620, 620}, {960, 1020}, {220, 760}};
constexpr MapPoint kTreeSmallOrange[] = {{1300, 600}};
constexpr MapPoint kTreesSmallOrange2[] = {{1000, 260}, {580, 1030}, {1560, 240}};
constexpr MapPoint kBrownGrass[] = {{200, 160},  {420, 80},   {660, 200},  {980, 200},  {1150, 110},
                                    {1400, 180}, {1500, 500}, {1350, 590}, {1100, 620}, {1100, 420},
                                    {1490, 870}, {1250, 900}, {1000, 960}, {800, 1000}, {550, 950},
                                    {250, 850},  {150, 640},  {300, 550},  {600, 500}};
constexpr MapPoint kBigTrees3Orange[] = {{130, 60},   {380, 440},   {640, 60},   {1000, 80},
                                         {1560, 120}, {1440, 1010}, {700, 1010}, {150, 880}};
constexpr MapPoint kBigTrees2Orange[] = {
    {300, 620}, {1100, 1020}, {450, 1020}, {1160, 200}, {100, 420}};
constexpr MapPoint kBigTreesOrange[] = {{600, 220}, {900, 60}, {1540, 560}, {280, 1030}};
constexpr MapPoint kBigTreesGreen[] = {{1350, 1020}};
constexpr MapPoint kBigTrees2Green[] = {{850, 1020}, {650, 380}};
constexpr BundleSpot kScenery[] = {
    {"createBgStickSkull", kStickSkulls},
    {"createBgStatue", kStatues},
    {"createBgCampSkullHead", kSkullHeads},
    {"createBgRidgeTall", kRidgesTall},
    {"createBgRidgeWide", kRidgesWide},
    {"createBgRidge", kRidges},
    {"createBgTree1", kTrees1},
    {"createBgTree1Orange", kTree1Orange},
    {"createBgTree1Green", kTree1Green},
    {"createBgTree1Green2", kTrees1Green2},
    {"createBgTree1Green3", kTree1Green3},
    {"createBgTree2Orange", kTrees2Orange},
    {"createBgTree2Orange2", kTrees2Orange2},
    {"createBgTree2Yellow", kTrees2Yellow},
    {"createBgTree3Green", kTrees3Green},
    {"createBgTree3Orange", kTree3Orange},
    {"createBgTreeMediumOrange", kTreesMediumOrange},
    {"createBgTreeMediumOrange2", kTreeMediumOrange2},
    {"createBgTreeMedium2Orange", kTreeMedium2Orange},
    {"createBgTreeMedium2Orange2", kTreesMedium2Orange2},
    {"createBgTreeSmallOrange", kTreeSmallOrange},
    {"createBgTreeSmallOrange2", kTreesSmallOrange2},
    {"createBrownGrass2Bundles", kBrownGrass},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
    {"createBigTreeBundlesGreen", kBigTreesGreen},
    {"createBigTreeBundles2Green", kBigTrees2Green},
};

// With the skull head gone, the soul it left is still this gate's: the build names the gate's
// number itself, so that a soul carried here again opens it.
void boneSoulOfTheGate(World& w) {
    if (w.gameData.flag("blockers", "leftLeftUpLeft") &&
        !w.gameData.flag("blockers", "leftLeftUpLeftKey")) {
        w.screen.boneNumber = 4;
    }
}

}  // namespace

constexpr ScreenDef kMapLeftLeftUp{.stage = 18,
                                   .builder = "buildMapLeftLeftUp",
                                   .mapName = "mapLeftLeftUp",
                                   .stem = "mapLeftLeftUp",
                                   .word = "eighteen",
                                   .music = "lurking",
                                   .walls = WallForm::rectangles,
                                   .roofLayer = ScreenLayer::effects,
                                   .roofShapes = kWalls,
                                   .exits = kExits,
                                   .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge},
                                   .level = {.base = 20},
                                   .bloodMoonGuards = kBloodMoonGuards,
                                   .camps = kCamps,
                                   .enemies = kEnemies,
                                   .gates = kGates,
                                   .keyItems = kKeyItems,
                                   .campfire = MapPoint{1060, 600},
                                   .bundles = kScenery,
                                   .extra = boneSoulOfTheGate};

}  // namespace game
