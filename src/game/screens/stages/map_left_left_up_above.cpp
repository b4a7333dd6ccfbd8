// The Huge boss's screen in the far north-west: a bone-strewn camp on a green plain, and a chain
// of locks. The skull head in the north keeps bone soul 5, which opens bone gate 5 below the
// pocket against the west wall; in the pocket the yellow ship keeps the yellow ring, which opens
// the small posts of the north-western room where the Huge waits; his fall opens the blocks over
// the dungeon entrance down to stage 26 and wakes the circuit activator in his room.
#include "game/records/world.hpp"
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 90, 0, 1035)},
    {.box = sides(0, 1620, 0, 120)},
    {.box = sides(0, 1376, 904, 1080)},
    {.box = sides(1514, 1620, 904, 1080)},
    {.box = sides(1575, 1620, 0, 904)},
    {.box = sides(710, 850, 120, 453)},
    {.box = sides(710, 850, 623, 904)},
    {.box = sides(90, 557, 410, 450)},
    {.box = sides(1105, 1338, 290, 729)},
    {.box = sides(1376, 1428, 1040, 1080)},
    {.box = sides(1464, 1514, 1040, 1080)},
    // The rock spine the three wide ridges stand on, from the room's south wall down to bone
    // gate 5: the ridges' own bodies leave gaps between them and close the pocket's east side
    // only with it.
    {.box = sides(225, 265, 450, 600)},
    // The dungeon entrance's rock, its back and its west side: the way to its exit is by its
    // mouth alone, which the blocks close while the Huge lives.
    {.box = sides(1380, 1470, 186, 212)},
    {.box = sides(1380, 1420, 212, 232)},
};

constexpr ExitRow kExits[] = {
    {.area = {1420, 200, 25, 30},
     .toStage = 26,
     .heroX = 90,
     .heroY = 100,
     .robotX = 100,
     .robotY = 110},
    {.area = {1429, 1070, 35, 10},
     .toStage = 18,
     .heroX = 1440,
     .heroY = 70,
     .robotX = 1450,
     .robotY = 60},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int from, int to) {
    return {.constructor = constructor, .at = where, .level = base(from, to)};
}
// A camp guard of the south-western camp stands still until the hero comes near.
constexpr UnitSpot idleGuard(std::string_view constructor, MapPoint where) {
    return {
        .constructor = constructor, .at = where, .level = base(0, 1), .state = EnemyState::idle};
}

constexpr UnitSpot kNorthEastGuards[] = {
    at("createEnemyToadHider", {1350, 220}, 0, 2),
    at("createEnemyToadHider", {1350, 260}, 0, 2),
};
constexpr UnitSpot kSouthWestGuards[] = {
    idleGuard("createEnemyGunner", {240, 710}),  idleGuard("createEnemyGunner", {300, 730}),
    idleGuard("createEnemyGunner", {370, 710}),  idleGuard("createEnemyWarrior", {270, 720}),
    idleGuard("createEnemyWarrior", {330, 720}),
};
// The tents stand always; each chest and its guards while the chest is shut.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent3", .at = {1330, 155}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {1350, 170},
               .treasure = "gold",
               .treasureKey = "nineteen"},
     .guards = kNorthEastGuards},
    {.tent = {.constructor = "createCampEnemyTent2", .at = {300, 680}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {300, 690},
               .treasure = "gem",
               .treasureKey = "secondnineteen"},
     .guards = kSouthWestGuards},
};

// The plain's own, none in the Huge's room and none by the ways in.
constexpr UnitSpot kEnemies[] = {
    at("createEnemyGunner", {420, 520}, 0, 1),     at("createEnemyGunner", {640, 800}, 0, 1),
    at("createEnemyGunner", {930, 200}, 0, 1),     at("createEnemyGunner", {1450, 450}, 0, 1),
    at("createEnemyGunner", {1000, 850}, 0, 1),    at("createEnemyCaster", {560, 640}, 0, 1),
    at("createEnemyCaster", {980, 560}, 0, 1),     at("createEnemyCaster", {1250, 800}, 0, 1),
    at("createEnemyCaster", {1450, 650}, 0, 1),    at("createEnemyCaster", {900, 380}, 0, 1),
    at("createEnemyCaster", {1390, 340}, 0, 1),    at("createEnemyWarrior", {380, 820}, 0, 2),
    at("createEnemyWarrior", {150, 700}, 0, 2),    at("createEnemyWarrior", {1000, 700}, 0, 2),
    at("createEnemyWarrior", {1200, 180}, 0, 2),   at("createEnemyWarrior", {1520, 560}, 0, 2),
    at("createEnemyWarrior", {880, 760}, 0, 2),    at("createEnemyToadHider", {470, 580}, 0, 2),
    at("createEnemyToadHider", {1400, 830}, 0, 2),
};

// The three ridge posts his turning on the hero raises across his room's opening.
constexpr MapPoint kBossWallPosts[] = {{585, 450}, {635, 450}, {685, 450}};
// The two blocks over the dungeon entrance, while he lives. A block's body stands some 30 to 60
// above its foot, which at (1435, 240) would leave the mouth beneath the entrance open: the first
// stands 32 lower, so that its body closes the mouth from 210 to 240; the second keeps its place
// on the entrance's back, clear of where the hero comes up from the cave.
constexpr MapPoint kDungeonPosts[] = {{1435, 272}, {1460, 230}};
// Bone gate 5 below the yellow ship's pocket.
constexpr MapPoint kBonePosts[] = {{125, 600}, {192, 600}};
// The yellow ring's small posts across the room's opening.
constexpr MapPoint kRingPosts[] = {{575, 440}, {605, 440}, {635, 440}, {665, 440}, {695, 440}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("huge"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossWallPosts},
    {.lock = AreaLock::blockArea,
     .when = bossAlive("huge"),
     .constructor = "createBgCrateBlockBlocker",
     .points = kDungeonPosts},
    {.lock = AreaLock::boneArea,
     .when = gateClosed("leftLeftUpAboveLeft"),
     .constructor = "createBgBoneBlocker",
     .points = kBonePosts,
     .number = 5},
    {.lock = AreaLock::smallArea,
     .when = gateClosed("leftLeftUpAboveUp"),
     .constructor = "createBgCratesmallBlocker",
     .points = kRingPosts},
};

// The skull head while its soul has not been taken; ring activator 4, yellowish while it waits
// for the yellow ring and white with the ring on it once used; the yellow ship while the ring
// has not been found; the circuit activator in the Huge's room on every build.
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgSkullHeadActivator",
     .at = {1140, 140},
     .number = 5,
     .when = {{"blockers", "leftLeftUpAboveLeft"}, {"blockers", "leftLeftUpAboveLeftKey"}}},
    {.constructor = "createBgActivator",
     .at = {535, 470},
     .number = 4,
     .tint = std::array<float, 3>{1, 1, 0.9f},
     .keep = Keep::ringActivator,
     .when = gateClosed("leftLeftUpAboveUp")},
    {.constructor = "createBgActivator",
     .at = {535, 470},
     .number = 4,
     .keep = Keep::ringActivator,
     .ringInIt = true,
     .when = {{"blockers", "leftLeftUpAboveUp", false}}},
    {.constructor = "createBgCampSpaceShipYellow",
     .at = {150, 500},
     .when = {{"blockers", "leftLeftUpAboveUp"}, {"blockers", "leftLeftUpAboveUpKey"}}},
    {.constructor = "createBgCircuitActivator", .at = {350, 150}},
};

constexpr WaveUnit kWaveUnits[] = {
    {"createEnemyWarrior", {600, 510}},
    {"createEnemyCaster", {550, 550}},
};
constexpr WaveRow kWaves[] = {{Wave::callAdditionalEnemies3, kWaveUnits}};

// The dungeon entrance stands on its own rock, first of the scenery.
constexpr MapPoint kDungeonEntrance[] = {{1415, 210}};
// The first three wide ridges close the pocket's east side, on their rock spine.
constexpr MapPoint kRidgesWide[] = {{240, 500}, {260, 560}, {250, 620}, {1020, 300}};
constexpr MapPoint kStickSkulls[] = {
    {130, 480},  {180, 560},  {620, 480},  {680, 590},  {500, 880},  {120, 880},
    {230, 620},  {880, 480},  {960, 150},  {1060, 250}, {1380, 250}, {1520, 300},
    {1540, 880}, {1380, 700}, {1200, 860}, {960, 640},  {1060, 460}, {1290, 150}};
constexpr MapPoint kTreesDry[] = {{420, 650},  {600, 720},  {160, 820}, {900, 880},
                                  {1480, 780}, {1200, 250}, {1000, 130}};
constexpr MapPoint kBonesBig[] = {{500, 760}, {1060, 800}, {1520, 400}, {880, 300}};
constexpr MapPoint kBonesMedium[] = {{200, 860}, {660, 700}, {1420, 560}, {1000, 420}};
constexpr MapPoint kCampSkullHeads[] = {{420, 740}, {1280, 250}};
constexpr MapPoint kRidgeTall[] = {{1520, 720}};
constexpr MapPoint kCrafts[] = {{560, 860}, {1180, 780}};
constexpr MapPoint kCraftRed[] = {{1480, 130}};
constexpr MapPoint kTrees3Green[] = {{110, 140}, {680, 140}, {120, 380}, {690, 390}};
constexpr MapPoint kTrees2Green2[] = {{870, 900}, {1560, 140}};
constexpr MapPoint kTreeMediumGreen[] = {{1560, 460}};
constexpr MapPoint kTree2Green3[] = {{870, 140}};
constexpr MapPoint kTree2Green[] = {{110, 900}};
// Five of the grass's points lie below the map's bottom edge, where their tufts are never seen.
constexpr MapPoint kGrass[] = {{200, 780},   {460, 470},  {620, 560},  {330, 860},  {940, 720},
                               {1020, 180},  {1220, 200}, {1480, 340}, {1400, 500}, {1300, 760},
                               {1450, 960},  {1100, 860}, {300, 1110}, {700, 1120}, {1000, 1100},
                               {1250, 1130}, {1560, 1110}};
constexpr MapPoint kSwords[] = {{600, 760}, {1160, 820}, {1500, 620}, {920, 260}};
constexpr MapPoint kBigTreesGreen[] = {{60, 60},   {300, 60},   {560, 60},  {820, 60},
                                       {1080, 60}, {1340, 60},  {1590, 60}, {40, 500},
                                       {40, 800},  {1600, 400}, {1600, 760}};
constexpr MapPoint kBigTrees2Green[] = {{200, 60}, {700, 60}, {1200, 60},  {1460, 60},
                                        {40, 300}, {40, 650}, {1600, 250}, {1600, 600}};
constexpr MapPoint kBigTrees3Green[] = {{450, 60},  {950, 60},   {780, 300},
                                        {780, 780}, {1220, 520}, {1600, 880}};
constexpr BundleSpot kScenery[] = {
    {"createBgDungeonEntrance", kDungeonEntrance},
    {"createBgRidgeWide", kRidgesWide},
    {"createBgStickSkull", kStickSkulls},
    {"createBgTreeDry", kTreesDry},
    {"createBgBoneBig", kBonesBig},
    {"createBgBoneMedium", kBonesMedium},
    {"createBgCampSkullHead", kCampSkullHeads},
    {"createBgRidgeTall", kRidgeTall},
    {"createBgCraft", kCrafts},
    {"createBgCraftRed", kCraftRed},
    {"createBrownGrassMiniBundles", kGrass},
    {"createSwordBundles", kSwords},
    {"createBigTreeBundlesGreen", kBigTreesGreen},
    {"createBigTreeBundles2Green", kBigTrees2Green},
    {"createBigTreeBundles3Green", kBigTrees3Green},
    {"createBgTree3Green", kTrees3Green},
    {"createBgTree2Green2", kTrees2Green2},
    {"createBgTreeMediumGreen", kTreeMediumGreen},
    {"createBgTree2Green3", kTree2Green3},
    {"createBgTree2Green", kTree2Green},
};

// With the skull head gone, the soul it left is still this gate's: the build names the gate's
// number itself, so that a soul carried here again opens it.
void boneSoulOfTheGate(World& w) {
    if (w.gameData.flag("blockers", "leftLeftUpAboveLeft") &&
        !w.gameData.flag("blockers", "leftLeftUpAboveLeftKey")) {
        w.screen.boneNumber = 5;
    }
}

}  // namespace

constexpr ScreenDef kMapLeftLeftUpAbove{
    .stage = 19,
    .builder = "buildMapLeftLeftUpAbove",
    .mapName = "mapLeftLeftUpAbove",
    .stem = "mapLeftLeftUpAbove",
    .word = "nineteen",
    .music = "lurking",
    .walls = WallForm::rectangles,
    .roofLayer = ScreenLayer::effects,
    .roofShapes = kWalls,
    .exits = kExits,
    .level = {.base = 20},
    .camps = kCamps,
    .enemies = kEnemies,
    .boss =
        BossSpot{.constructor = "createEnemyHuge", .key = "huge", .level = 22, .at = {350, 250}},
    .gates = kGates,
    .keyItems = kKeyItems,
    .campfire = MapPoint{1070, 400},
    .bundles = kScenery,
    .waves = kWaves,
    .extra = boneSoulOfTheGate};

}  // namespace game
