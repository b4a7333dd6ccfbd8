// The cave below the first screen's hole, crossing to stages 21, 25 and 23. Three pullable rocks
// close the way up to stage 1, two purple fires the west gap to stage 25 and two small rocks the
// east gap to stage 23; a row of small posts crosses the western corridor below the campfire
// until the enemy on pole tank 11 falls.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// The slope in the south-west, the one wall that is not a box.
constexpr double kPentagon[] = {225, 1265, 225, 1555, 518, 1555, 518, 1300, 470, 1265};

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 105, 0, 1005)},      {.box = sides(0, 105, 1080, 1620)},
    {.box = sides(318, 548, 250, 1005)},  {.box = sides(548, 740, 255, 391)},
    {.box = sides(810, 1000, 460, 628)},  {.box = sides(244, 990, 0, 131)},
    {.box = sides(548, 855, 790, 1005)},  {.box = sides(975, 1080, 0, 628)},
    {.box = sides(975, 1080, 660, 1620)}, {.outline = kPentagon},
    {.box = sides(655, 855, 1005, 1374)}, {.box = sides(225, 1080, 1555, 1620)},
};

constexpr ExitRow kExits[] = {
    {.area = {105, 1610, 120, 10},
     .toStage = 1,
     .heroX = 1400,
     .heroY = 1000,
     .robotX = 1410,
     .robotY = 990,
     .setsUnderGround = true},
    {.area = {105, 0, 139, 10}, .toStage = 21, .heroY = 1540, .robotY = 1550},
    {.area = {0, 1005, 10, 70},
     .toStage = 25,
     .heroX = 1550,
     .heroY = 60,
     .robotX = 1560,
     .robotY = 70},
    {.area = {1060, 630, 10, 30},
     .toStage = 23,
     .heroX = 100,
     .heroY = 350,
     .robotX = 110,
     .robotY = 360},
};

// Two chests stand alone, without guards, each while it is shut.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createBgTeasureBox3",
              .at = {590, 420},
              .treasure = "iron",
              .treasureKey = "twentytwo",
              .when = {{"treasure", "twentytwo"}}}},
    {.tent = {.constructor = "createBgTeasureBox2",
              .at = {920, 1530},
              .treasure = "gold",
              .treasureKey = "secondtwentytwo",
              .when = {{"treasure", "secondtwentytwo"}}}},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int to) {
    return {.constructor = constructor, .at = where, .level = base(0, to)};
}
// None by the ways in.
constexpr UnitSpot kEnemies[] = {
    at("createEnemySpider", {200, 300}, 1),
    at("createEnemySpider", {650, 200}, 1),
    at("createEnemySpider", {880, 330}, 1),
    at("createEnemySpider", {400, 1150}, 1),
    at("createEnemyScifiArcherDark", {600, 520}, 2),
    at("createEnemyScifiArcherDark", {900, 720}, 2),
    at("createEnemyScifiArcherDark", {200, 850}, 2),
    at("createEnemyScifiArcherDark", {920, 1000}, 2),
    at("createEnemyScifiArcherDark", {300, 1100}, 2),
    at("createEnemyScifiArcherDark", {580, 1450}, 2),
    at("createEnemyScifiArcherDark", {850, 1450}, 2),
    at("createEnemyTick", {450, 180}, 1),
    at("createEnemyTick", {700, 650}, 1),
    at("createEnemyTick", {920, 1250}, 1),
    at("createEnemyTick", {560, 1200}, 1),
    at("createEnemyBat", {200, 450}, 1),
    at("createEnemyBat", {900, 200}, 1),
    at("createEnemyBat", {150, 1200}, 1),
};

// Seven small posts across the western corridor, below the campfire.
constexpr MapPoint kCorridorPosts[] = {{124, 650}, {154, 650}, {184, 650}, {214, 650},
                                       {244, 650}, {274, 650}, {304, 650}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::smallArea,
     .when = gateClosed("ugDownMiddle"),
     .constructor = "createBgCratesmallBlocker",
     .points = kCorridorPosts},
};

// Pole tank 11 stands while the post row does: its enemy's death opens the row. The pullable
// rocks stand in a row across the way up to stage 1 until the hook pulls one, and aside in a
// column on the east of the passage from then on, still pullable. The east gap's small rocks
// wait for a bomb, the west gap's purple fires for the bigger freeze shot.
constexpr PropSpot pullable(MapPoint where, bool across) {
    return {.constructor = "createBgPullableRidge",
            .at = where,
            .number = 3,
            .when = {{"blockers", "ugDownDown", across}}};
}
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgPoleTank",
     .at = {720, 750},
     .number = 11,
     .when = gateClosed("ugDownMiddle")},
    pullable({125, 1420}, true),
    pullable({165, 1420}, true),
    pullable({205, 1420}, true),
    pullable({205, 1460}, false),
    pullable({205, 1500}, false),
    pullable({205, 1540}, false),
    {.constructor = "createBgSmallRock",
     .at = {1010, 640},
     .number = 4,
     .when = gateClosed("ugDownRight")},
    {.constructor = "createBgSmallRock",
     .at = {1025, 655},
     .number = 4,
     .when = gateClosed("ugDownRight")},
    {.constructor = "createBgPurpleFire",
     .at = {50, 1030},
     .number = 1,
     .when = gateClosed("ugDownLeft")},
    {.constructor = "createBgPurpleFire",
     .at = {70, 1070},
     .number = 1,
     .when = gateClosed("ugDownLeft")},
};

// The side torches: one on the east wall of the north strip, one turned on the west wall of the
// western corridor.
constexpr PropSpot kProps[] = {
    {.constructor = "createBgTorchSide", .at = {969, 200}},
    {.constructor = "createBgTorchSide", .at = {111, 400}, .mirror = -1},
};

constexpr MapPoint kBonesRight[] = {{140, 250}, {700, 150},  {950, 420},
                                    {600, 760}, {250, 1020}, {950, 1500}};
constexpr MapPoint kBonesLeft[] = {{280, 180}, {830, 700}, {130, 900}, {600, 1100}, {700, 1520}};
constexpr MapPoint kTorches[] = {{160, 145}, {500, 145}, {850, 145},  {570, 405},
                                 {300, 620}, {900, 800}, {400, 1020}, {600, 1390}};
constexpr MapPoint kGrass[] = {{150, 200},  {400, 200},  {800, 220},  {900, 300},
                               {250, 400},  {650, 450},  {870, 680},  {200, 750},
                               {250, 950},  {500, 1080}, {900, 1100}, {160, 1300},
                               {580, 1300}, {900, 1380}, {750, 1480}, {620, 600}};
constexpr BundleSpot kScenery[] = {
    {"createBgCampBoneRight", kBonesRight},
    {"createBgCampBoneLeft", kBonesLeft},
    {"createBgTorch", kTorches},
    {"createBrownGrassMiniBundles", kGrass},
};

}  // namespace

constexpr ScreenDef kMapUnderGroundDown = cave({.stage = 22,
                                                .builder = "buildMapUnderGroundDown",
                                                .mapName = "mapUnderGroundDown",
                                                .stem = "underGroundDown",
                                                .word = "twentytwo",
                                                .width = 1080,
                                                .height = 1620,
                                                .roofShapes = kWalls,
                                                .exits = kExits,
                                                .level = {.base = 13},
                                                .camps = kCamps,
                                                .enemies = kEnemies,
                                                .gates = kGates,
                                                .keyItems = kKeyItems,
                                                .campfire = MapPoint{130, 550},
                                                .props = kProps,
                                                .bundles = kScenery});

}  // namespace game
