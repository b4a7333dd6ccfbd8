// The Ancient's screen in the far north-east, under a blood moon on every visit. His lair in the
// west opens only through the bone gate, and the bone soul that opens it lies at the end of a
// chain: a rock hooked onto floor button 6 opens the door post in the south, the stone hand behind
// it hooked onto fire button 5 makes blue fire 5, the fire burns the branch gate in the north-east
// corner, and the skull head behind the branches leaves the soul. While the Ancient lives his
// dungeon entrance and the passage up to stage 16 stay shut.
#include "game/props/constructors.hpp"
#include "game/records/world.hpp"
#include "game/screens/build_screen.hpp"
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr WallBox kWallBoxes[] = {
    {.area = {808, 55, 110, 400}, .wall = false, .isMapObject = true},
    {.area = {1172.5, 645, 85, 320}, .wall = false, .isMapObject = true},
    {.area = {485, 560, 100, 500}, .wall = false, .isMapObject = true},
};

constexpr ExitRow kExits[] = {
    {.area = {975, 0, 235, 30}, .toStage = 16, .heroY = 1020, .robotY = 1010},
    {.area = {1245, 1060, 350, 20}, .toStage = 10, .heroY = 60, .robotY = 70},
    {.area = {127, 915, 21, 26},
     .toStage = 24,
     .heroX = 690,
     .heroY = 950,
     .robotX = 680,
     .robotY = 960},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int from, int to) {
    return {.constructor = constructor, .at = where, .level = base(from, to)};
}

constexpr UnitSpot kBloodMoonGuards[] = {
    at("createEnemyDagger", {865, 595}, 1, 2),  at("createEnemyDagger", {740, 155}, 1, 2),
    at("createEnemyDagger", {1080, 695}, 1, 2), at("createEnemyDagger", {1290, 660}, 1, 2),
    at("createEnemyDagger", {1260, 270}, 0, 1),
};

// The tent and its chest in the Ancient's lair; the second chest stands alone in the south.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent3", .at = {40, 675}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {60, 695},
               .treasure = "spinel",
               .treasureKey = "twelve"}},
    {.tent = {.constructor = "createBgTeasureBox2",
              .at = {1150, 905},
              .treasure = "gold",
              .treasureKey = "secondtwelve",
              .when = {{"treasure", "secondtwelve"}}}},
};

// The two blasters by the branch-gate corner stand still until the hero comes near; the ghouls
// sleep in the Ancient's lair.
constexpr UnitSpot idle(MapPoint where) {
    return {.constructor = "createEnemyBlaster",
            .at = where,
            .level = base(0, 2),
            .state = EnemyState::idle};
}
constexpr UnitSpot kEnemies[] = {
    at("createEnemyWasp", {375, 445}, 0, 1),
    at("createEnemyWasp", {965, 445}, 0, 1),
    at("createEnemyWasp", {1335, 80}, 0, 1),
    at("createEnemyBlaster", {1425, 725}, 0, 2),
    at("createEnemyBlaster", {735, 985}, 0, 2),
    at("createEnemyBlaster", {675, 855}, 0, 2),
    at("createEnemyBlaster", {690, 360}, 0, 2),
    idle({1420, 190}),
    idle({1470, 230}),
    at("createEnemyTick", {615, 515}, 0, 1),
    at("createEnemyTick", {1450, 400}, 0, 1),
    at("createEnemyTick", {570, 155}, 0, 1),
    at("createEnemyTick", {1545, 540}, 0, 1),
    at("createEnemyTick", {1455, 920}, 0, 1),
    at("createEnemyTick", {1235, 455}, 0, 1),
    at("createEnemySummoner", {1530, 815}, 0, 2),
    at("createEnemySummoner", {1360, 855}, 0, 2),
    at("createEnemyGhoul", {280, 425}, 0, 1),
    at("createEnemyGhoul", {175, 825}, 0, 1),
    at("createEnemyGhoul", {325, 845}, 0, 1),
};

// The Ancient's wall stands on the bone gate's line; while both are closed, both rows stand.
constexpr MapPoint kBossWallPosts[] = {{50, 320}, {90, 320}, {130, 320}, {170, 320}, {210, 320}};
// The two blocks across the dungeon's mouth. A block post carries its body 30 high from 32 above
// the foot of its image, which would leave the mouth open beneath both: the western one stands
// 32 lower than (130, 950), so that its body closes the mouth from 920 to 950; the eastern one
// keeps its place, clear of where the hero comes up from the underground.
constexpr MapPoint kDungeonPosts[] = {{130, 982}, {165, 952}};
constexpr MapPoint kPassagePosts[] = {
    {1002, 100}, {1044, 105}, {1086, 100}, {1128, 110}, {1170, 100}};
// The branches burn into lava numbered 8 where they stood.
constexpr MapPoint kBranches[] = {{1440, 84}, {1440, 142}, {1480, 170}, {1500, 200}, {1560, 200}};
constexpr MapPoint kBonePosts[] = {{60, 315}, {132, 315}, {204, 315}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("ancient"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossWallPosts},
    {.lock = AreaLock::blockArea,
     .when = bossAlive("ancient"),
     .constructor = "createBgCrateBlockBlocker",
     .points = kDungeonPosts},
    {.lock = AreaLock::area,
     .when = bossAlive("ancient"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kPassagePosts},
    {.lock = AreaLock::branchArea,
     .when = gateClosed("farRightUpDown"),
     .constructor = "createBgBranchBlocker",
     .points = kBranches,
     .number = 8},
    {.lock = AreaLock::boneArea,
     .when = gateClosed("farRightUpLeft"),
     .constructor = "createBgBoneBlocker",
     .points = kBonePosts,
     .number = 6},
};

constexpr When kFireButtonWaits = {{"blockers", "farRightUpDownKey"}};
constexpr When kFireButtonPressed = {{"blockers", "farRightUpDownKey", false}};
constexpr When kDoorPostStands = {{"blockers", "farRightUpMiddle"}};
constexpr When kDoorPostOpen = {{"blockers", "farRightUpMiddle", false}};
constexpr PropSpot kKeyItems[] = {
    // The blue-fire puzzle, by the fire button's key alone: the fire stands on every build once
    // the button was pressed, also after it has burnt the branches.
    {.constructor = "createBgPullableHand",
     .at = {605, 1010},
     .number = 2,
     .when = kFireButtonWaits},
    {.constructor = "createBgFloorButton",
     .at = {750, 410},
     .number = 5,
     .fireBreather = true,
     .when = kFireButtonWaits},
    {.constructor = "createBgPullableHand",
     .at = {750, 410},
     .number = 1,
     .isDead = true,
     .when = kFireButtonPressed},
    {.constructor = "createBgBlueFire",
     .at = {750, 385},
     .number = 5,
     .keep = Keep::blueFireCarried,
     .when = kFireButtonPressed},
    // Behind the branches, for as long as its bone soul has not been taken.
    {.constructor = "createBgSkullHeadActivator",
     .at = {1510, 90},
     .number = 6,
     .when = {{"blockers", "farRightUpLeft"}, {"blockers", "farRightUpLeftKey"}}},
    // The door post before the stone hand, opened by a pullable on floor button 6.
    {.constructor = "createBgCratesmallBlocker",
     .at = {605, 940},
     .keep = Keep::leftUpAboveMiddleBlocker,
     .when = kDoorPostStands},
    {.constructor = "createBgPullableRidge",
     .at = {1130, 530},
     .number = 6,
     .when = kDoorPostStands},
    {.constructor = "createBgFloorButton", .at = {750, 920}, .number = 6, .when = kDoorPostStands},
    {.constructor = "createBgPullableRidge",
     .at = {750, 920},
     .number = 6,
     .isDead = true,
     .when = kDoorPostOpen},
};

constexpr PropSpot kProps[] = {
    {.constructor = "createBgDungeonEntrance", .at = {120, 920}},
};

constexpr MapPoint kStonePillars[] = {{670, 660}, {290, 235}, {160, 85}, {130, 375}};
constexpr MapPoint kCampTrees2[] = {{1015, 630}, {820, 685},  {935, 830},  {205, 440}, {1315, 195},
                                    {975, 300},  {1140, 630}, {1305, 525}, {705, 475}, {65, 625},
                                    {750, 305},  {455, 995},  {130, 665}};
constexpr MapPoint kCampTrees[] = {{1525, 280}, {540, 540}, {780, 490},  {1100, 885},
                                   {1500, 720}, {105, 840}, {1250, 360}, {645, 95},
                                   {1510, 640}, {890, 905}, {1015, 775}};
constexpr MapPoint kTrees1[] = {{1370, 630}, {1185, 550}, {540, 460}, {1315, 600}, {100, 145},
                                {290, 565},  {305, 345},  {50, 185},  {915, 550},  {1095, 975},
                                {325, 110},  {265, 65},   {540, 300}};
constexpr MapPoint kTrees2[] = {{1350, 705}, {1380, 360}, {440, 625},
                                {1560, 420}, {975, 950},  {320, 920}};
constexpr MapPoint kTrees3Orange[] = {{1480, 490}, {750, 795}, {815, 830}, {1145, 470}, {355, 665}};
constexpr MapPoint kTree2Orange[] = {{400, 860}};
constexpr MapPoint kTree2Orange2[] = {{1000, 515}};
constexpr MapPoint kLavaSmoke[] = {{295, 585}, {140, 665}};
constexpr MapPoint kLavaSmokeSmall[] = {{1080, 205}, {930, 210}};
constexpr MapPoint kBigTrees3Orange[] = {{1200, 1015}, {1040, 225}, {460, 805}, {465, 230},
                                         {1280, 880},  {1120, 235}, {365, 265}};
constexpr MapPoint kBigTrees2Orange[] = {{165, 245}, {45, 895},  {45, 380},  {1325, 425},
                                         {200, 710}, {440, 510}, {155, 570}, {815, 1005}};
constexpr BundleSpot kScenery[] = {
    {"createBgStonePillar", kStonePillars},
    {"createCampTree2Bundles", kCampTrees2},
    {"createCampTreeBundles", kCampTrees},
    {"createBgTree1", kTrees1},
    {"createBgTree2", kTrees2},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTree2Orange", kTree2Orange},
    {"createBgTree2Orange2", kTree2Orange2},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
};

constexpr UnitSpot kAnimals[] = {
    {.constructor = "createFox", .at = {1115, 800}},
    {.constructor = "createFox", .at = {1070, 375}},
    {.constructor = "createFox", .at = {370, 965}},
    {.constructor = "createRat", .at = {420, 75}},
};

// The smoke puffs over the lava are no props, so no row places them. Once the bone soul is taken
// and not yet used, no skull head stands to name the bone gate: the screen names it, so that the
// soul the robot carries is shown again and opens this gate.
void smokeAndTheBoneGate(World& w) {
    for (const MapPoint& p : kLavaSmoke) createBgLavaSmoke(w, p.x, p.y);
    for (const MapPoint& p : kLavaSmokeSmall) createBgLavaSmokeSmall(w, p.x, p.y);
    if (holds(w, {{"blockers", "farRightUpLeft"}, {"blockers", "farRightUpLeftKey", false}})) {
        w.screen.boneNumber = 6;
    }
}

}  // namespace

constexpr ScreenDef kMapFarRightUp{
    .stage = 12,
    .builder = "buildMapFarRightUp",
    .mapName = "mapFarRightUp",
    .stem = "mapFarRightUp",
    .word = "twelve",
    .music = "mystery",
    .module = "roofFarRightUp",
    .roofLayer = ScreenLayer::effects,
    .roofIsMapObject2 = false,
    .wallBoxes = kWallBoxes,
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::always},
    .level = {.base = 21},
    .bloodMoonGuards = kBloodMoonGuards,
    .camps = kCamps,
    .enemies = kEnemies,
    .boss =
        BossSpot{
            .constructor = "createEnemyAncient", .key = "ancient", .level = 24, .at = {300, 740}},
    .gates = kGates,
    .keyItems = kKeyItems,
    .campfire = MapPoint{190, 180},
    .props = kProps,
    .bundles = kScenery,
    .animals = kAnimals,
    .extra = smokeAndTheBoneGate};

}  // namespace game
