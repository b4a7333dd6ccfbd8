// North of stage 6, a bone-strewn camp land with a dungeon entrance into the underground. A long
// ridge splits it: the way north through it is a door post that opens when a rock is hooked onto
// floor button 2 above it, and the dungeon's corner in the north-east is closed by a ridge gate
// until the enemy on pole tank 10 falls.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// Each area is x, y, width, height, and the edge exits end exactly at 1080 or 1620. Landing points
// must lie clear of the exit that leads back: heroY 60 puts the hero below stage 6's northern
// area, which ends at 22, so arriving does not send him straight back. Edge exits name one axis
// only; both ways to stage 14 give the same heroX 60 and differ just in their rows. The dungeon
// mouth lies inside the map and has to name both.
constexpr ExitRow kExits[] = {
    {.area = {550, 1060, 35, 20}, .toStage = 6, .heroY = 60, .robotY = 70},
    {.area = {1610, 93, 10, 35}, .toStage = 14, .heroX = 60, .robotX = 70},
    {.area = {1610, 770, 10, 255}, .toStage = 14, .heroX = 60, .robotX = 70},
    {.area = {1196, 55, 21, 25},
     .toStage = 21,
     .heroX = 170,
     .heroY = 80,
     .robotX = 180,
     .robotY = 90},
};

// A camp guard stands still until the hero comes near.
constexpr UnitSpot guard(std::string_view constructor, MapPoint where) {
    // The level matches what roaming gives; the idle state is the whole difference between the two
    // helpers.
    return {
        .constructor = constructor, .at = where, .level = base(0, 1), .state = EnemyState::idle};
}
// They stand 20 to 40 below the chest at (180, 110), between x 120 and 235, so whoever comes at it
// from the south meets them first.
constexpr UnitSpot kWestCampGuards[] = {
    guard("createEnemyWarrior", {120, 130}),
    guard("createEnemyWarrior", {195, 145}),
    guard("createEnemyHunter", {155, 150}),
    guard("createEnemyHunter", {235, 135}),
};
// Spread from x 910 to 1040, they cover the front of both middle tents, at 950 and 1000, though
// they belong to the row of the first.
constexpr UnitSpot kMiddleCampGuards[] = {
    guard("createEnemyWarrior", {910, 420}),
    guard("createEnemyWarrior", {960, 430}),
    guard("createEnemyHunter", {1000, 440}),
    guard("createEnemyHunter", {1040, 425}),
};
// A row ties a chest to the guards listed with it, so guards moved to another row change chests.
// The two treasureKeys must stay different, or the two chests could not be told apart. The last
// row is a bare tent that fills out the middle camp, with neither chest nor guards.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent2Dark", .at = {180, 90}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {180, 110},
               .treasure = "iron",
               .treasureKey = "thirteen"},
     .guards = kWestCampGuards},
    {.tent = {.constructor = "createCampEnemyTent1Dark", .at = {950, 390}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {980, 410},
               .treasure = "gold",
               .treasureKey = "secondthirteen"},
     .guards = kMiddleCampGuards},
    {.tent = {.constructor = "createCampEnemyTent3", .at = {1000, 395}}},
};

// Names no state, so these units start in UnitSpot's default one instead of idle.
constexpr UnitSpot roaming(std::string_view constructor, MapPoint where) {
    return {.constructor = constructor, .at = where, .level = base(0, 1)};
}
constexpr UnitSpot kEnemies[] = {
    roaming("createEnemyToadHider", {480, 955}),   roaming("createEnemyToadHider", {1045, 705}),
    roaming("createEnemyToadHider", {1025, 220}),  roaming("createEnemyToadHider", {855, 245}),
    roaming("createEnemyHunter", {75, 155}),       roaming("createEnemyHunter", {1075, 935}),
    roaming("createEnemyHunter", {715, 770}),      roaming("createEnemyToothWalker", {485, 210}),
    roaming("createEnemyToothWalker", {425, 495}), roaming("createEnemyToothWalker", {645, 160}),
    roaming("createEnemyWarrior", {345, 900}),     roaming("createEnemyWarrior", {840, 695}),
    roaming("createEnemyEyeBall", {1430, 200}),
};

// Two rows across the way into the dungeon's corner, and one post inside it that closes nothing.
constexpr MapPoint kRidgePosts[] = {{1150, 345}, {1190, 345}, {1230, 345}, {1150, 390},
                                    {1190, 390}, {1230, 390}, {1240, 220}};
// All seven posts hang on the one key leftUpAboveUp, which pole tank 10 in kKeyItems also uses.
// Change the key in both places together, or the tank and the gate it opens fall out of step.
constexpr GateRow kGates[] = {
    {.lock = AreaLock::area,
     .when = gateClosed("leftUpAboveUp"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kRidgePosts},
};

// The flag is set while the post still blocks the way and cleared once it is opened. The post, the
// loose rock and the button share this condition; the spent rock asks for the same flag with
// false, so one set or the other stands, never both.
constexpr When kDoorPostStands = {{"blockers", "leftUpAboveLeft"}};
// The rock starts at (660, 499) and has to travel 380 to the right and 31 down to reach the button
// at (1040, 530). Rock and button carry the same number, 2. The spent rock repeats the button's
// coordinates, so if the button is moved, that row must move with it.
constexpr PropSpot kKeyItems[] = {
    // The door post in the ridge's one gap, floor button 2 a hundred above it, and the rock that
    // opens it; once opened the rock lies spent on the button's place.
    {.constructor = "createBgCratesmallBlocker",
     .at = {1038, 630},
     .keep = Keep::leftUpAboveMiddleBlocker,
     .when = kDoorPostStands},
    {.constructor = "createBgPullableRidge",
     .at = {660, 499},
     .number = 2,
     .when = kDoorPostStands},
    {.constructor = "createBgFloorButton", .at = {1040, 530}, .number = 2, .when = kDoorPostStands},
    {.constructor = "createBgPullableRidge",
     .at = {1040, 530},
     .number = 2,
     .isDead = true,
     .when = {{"blockers", "leftUpAboveLeft", false}}},
    // Its enemy's death opens the ridge gate.
    {.constructor = "createBgPoleTank",
     .at = {1400, 80},
     .number = 10,
     .when = gateClosed("leftUpAboveUp")},
};

// The picture of the entrance only; the way down is the kExits area from (1196, 55) to (1217, 80).
// Move both together, or the hero will leave the map away from the mouth he sees. It has no
// condition of its own: what holds him off is the ridge gate.
constexpr PropSpot kProps[] = {
    {.constructor = "createBgDungeonEntrance", .at = {1190, 60}},
};

// From here to kScenery there is one list for each constructor, even where it holds a single
// point. All their points lie inside the 1620 by 1080 map.
constexpr MapPoint kBonesMedium[] = {{1310, 250}, {1435, 940}, {165, 980}, {100, 270}, {840, 965}};
constexpr MapPoint kBonesBig[] = {{1335, 945}, {985, 990}, {860, 335}};
constexpr MapPoint kSkullHeads[] = {{360, 790}, {1170, 465}, {1150, 710}};
constexpr MapPoint kTreesDry[] = {{960, 85},   {1395, 415}, {1285, 550}, {1485, 480},
                                  {1095, 410}, {1220, 980}, {275, 45}};
constexpr MapPoint kBrownGrass[] = {{920, 710}, {270, 765},  {945, 800}, {695, 200},
                                    {735, 510}, {1110, 150}, {235, 480}, {850, 780},
                                    {855, 510}, {1225, 875}, {165, 770}, {900, 850}};
constexpr MapPoint kStickSkulls[] = {{860, 450}, {1060, 990}, {405, 565}, {585, 340},  {1050, 270},
                                     {1470, 70}, {645, 855},  {505, 55},  {1395, 895}, {135, 210}};
constexpr MapPoint kBigTreesGreen[] = {{1300, 385}};
constexpr MapPoint kBigTrees2Green[] = {{95, 825},  {1065, 815}, {570, 940},  {1390, 510},
                                        {760, 435}, {380, 270},  {1530, 230}, {670, 415}};
constexpr MapPoint kBigTrees3Green[] = {{740, 340}, {305, 565}, {1515, 665}};
constexpr MapPoint kTrees2Green2[] = {{355, 1035}, {330, 120}, {435, 425}, {770, 155}, {1440, 860}};
constexpr MapPoint kTreesMedium2Green2[] = {{195, 660}, {750, 660}, {1275, 780}, {1325, 465}};
constexpr MapPoint kTrees3Green[] = {{135, 480}, {975, 550}, {80, 905}, {205, 325}};
constexpr MapPoint kTrees2Green3[] = {{115, 710}, {420, 755}};
constexpr MapPoint kTreesMedium2Green3[] = {{895, 110}, {1285, 185}};
constexpr MapPoint kTreesMediumGreen[] = {{1340, 575}, {1355, 195}};
constexpr MapPoint kTreesMediumGreen3[] = {{245, 710}, {1325, 1005}};
constexpr MapPoint kTreeBigGreen3[] = {{195, 885}};
constexpr MapPoint kTreeBigGreen2[] = {{1495, 425}};
constexpr MapPoint kTree1Green2[] = {{1435, 785}};
constexpr MapPoint kTree1Green3[] = {{350, 455}};
constexpr MapPoint kTreeMediumGreen2[] = {{485, 365}};
constexpr MapPoint kTree2Green[] = {{1270, 1010}};
// Pairs each list with the constructor that builds it; a list without a row here compiles but puts
// nothing on the map. The rows refer to lists of differing lengths, which therefore have to stay
// at namespace scope and outlive the table.
constexpr BundleSpot kScenery[] = {
    {"createBgBoneMedium", kBonesMedium},
    {"createBgBoneBig", kBonesBig},
    {"createBgCampSkullHead", kSkullHeads},
    {"createBgTreeDry", kTreesDry},
    {"createBrownGrass2Bundles", kBrownGrass},
    {"createStickSkullBundles", kStickSkulls},
    {"createBigTreeBundlesGreen", kBigTreesGreen},
    {"createBigTreeBundles2Green", kBigTrees2Green},
    {"createBigTreeBundles3Green", kBigTrees3Green},
    {"createBgTree2Green2", kTrees2Green2},
    {"createBgTreeMedium2Green2", kTreesMedium2Green2},
    {"createBgTree3Green", kTrees3Green},
    {"createBgTree2Green3", kTrees2Green3},
    {"createBgTreeMedium2Green3", kTreesMedium2Green3},
    {"createBgTreeMediumGreen", kTreesMediumGreen},
    {"createBgTreeMediumGreen3", kTreesMediumGreen3},
    {"createBgTreeBigGreen3", kTreeBigGreen3},
    {"createBgTreeBigGreen2", kTreeBigGreen2},
    {"createBgTree1Green2", kTree1Green2},
    {"createBgTree1Green3", kTree1Green3},
    {"createBgTreeMediumGreen2", kTreeMediumGreen2},
    {"createBgTree2Green", kTree2Green},
};

// Animals use the same UnitSpot as enemies but set neither level nor state.
constexpr UnitSpot kAnimals[] = {
    {.constructor = "createFox", .at = {900, 570}},
    {.constructor = "createFox", .at = {345, 385}},
    {.constructor = "createFox", .at = {1045, 340}},
    {.constructor = "createRat", .at = {125, 565}},
};

}  // namespace

// The stage number must agree with the toStage = 13 of stage 6's northern exit. With no boss here,
// the level has a single base and no gate waits on bossAlive. The word is also the first chest's
// treasureKey, and the second chest puts "second" before it. Designated initializers must follow
// the order in which ScreenDef declares its members, so a new field cannot be added just anywhere.
constexpr ScreenDef kMapLeftUpAbove{.stage = 13,
                                    .builder = "buildMapLeftUpAbove",
                                    .mapName = "mapLeftUpAbove",
                                    .stem = "mapLeftUpAbove",
                                    .word = "thirteen",
                                    .music = "earth",
                                    .module = "roofLeftUpAbove",
                                    .roofWall = false,
                                    .exits = kExits,
                                    .level = {.base = 10},
                                    .camps = kCamps,
                                    .enemies = kEnemies,
                                    .gates = kGates,
                                    .keyItems = kKeyItems,
                                    .campfire = MapPoint{1020, 920},
                                    .props = kProps,
                                    .bundles = kScenery,
                                    .animals = kAnimals};

}  // namespace game
