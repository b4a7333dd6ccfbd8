// The western cave between stages 17 and 22. The hero comes in from stage 22 in the north-east;
// the way up to stage 17 lies at the foot of the western corridor, behind bone gate 3, whose bone
// soul the skull head keeps in the eastern pocket, behind a ridge gate that pole tank 7 opens.
#include "game/records/world.hpp"
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 45, 0, 1035)},        {.box = sides(0, 1620, 0, 30)},
    {.box = sides(270, 480, 250, 1080)},   {.box = sides(480, 790, 250, 436)},
    {.box = sides(606, 795, 580, 680)},    {.box = sides(910, 1055, 0, 260)},
    {.box = sides(670, 855, 810, 918)},    {.box = sides(1210, 1620, 185, 297)},
    {.box = sides(967, 1132, 455, 1080)},  {.box = sides(1132, 1459, 455, 577)},
    {.box = sides(1367, 1459, 577, 810)},  {.box = sides(1284, 1459, 810, 923)},
    {.box = sides(1580, 1620, 100, 1080)}, {.box = sides(480, 1620, 1060, 1080)},
    {.box = sides(0, 120, 1035, 1080)},    {.box = sides(200, 270, 1035, 1080)},
};

constexpr ExitRow kExits[] = {
    {.area = {105, 1060, 98, 30},
     .toStage = 17,
     .heroX = 1510,
     .heroY = 820,
     .robotX = 1520,
     .robotY = 830},
    {.area = {1590, 30, 30, 65},
     .toStage = 22,
     .heroX = 90,
     .heroY = 1030,
     .robotX = 100,
     .robotY = 1040},
};

// Two chests stand alone, without tents or guards, each while it is shut.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createBgTeasureBox3",
              .at = {330, 40},
              .treasure = "gold",
              .treasureKey = "twentyfive",
              .when = {{"treasure", "twentyfive"}}}},
    {.tent = {.constructor = "createBgTeasureBox2",
              .at = {510, 980},
              .treasure = "spinel",
              .treasureKey = "secondtwentyfive",
              .when = {{"treasure", "secondtwentyfive"}}}},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int from = 0, int to = 2) {
    return {.constructor = constructor, .at = where, .level = base(from, to)};
}

// The cave's own, none by the ways in; two keep the skull head's pocket.
constexpr UnitSpot kEnemies[] = {
    at("createEnemyShotgunDark", {150, 120}),   at("createEnemyShotgunDark", {420, 100}),
    at("createEnemyShotgunDark", {700, 150}),   at("createEnemyShotgunDark", {840, 340}),
    at("createEnemyShotgunDark", {1120, 330}),  at("createEnemyShotgunDark", {1300, 380}),
    at("createEnemyShotgunDark", {1520, 600}),  at("createEnemyShotgunDark", {1230, 990}),
    at("createEnemyShotgunDark", {600, 760}),   at("createEnemyWarden", {120, 400}),
    at("createEnemyWarden", {200, 600}),        at("createEnemyWarden", {650, 480}),
    at("createEnemyWarden", {880, 620}),        at("createEnemyWarden", {560, 900}),
    at("createEnemyWarden", {900, 1000}),       at("createEnemyWarden", {1200, 680}),
    at("createEnemyWarden", {1300, 760}),       at("createEnemyWarden", {1520, 900}),
    at("createEnemyBat", {1000, 380}),          at("createEnemyBat", {300, 180}),
    at("createEnemyBat", {1500, 350}),          at("createEnemyBallTank", {520, 520}),
    at("createEnemyBallTank", {760, 960}),      at("createEnemyBallTank", {1400, 1000}),
    at("createEnemyDagger", {1100, 200}, 1, 2),
};

// Bone gate 3 across the western corridor, north of the way up to stage 17.
constexpr MapPoint kBonePosts[] = {{93, 750}, {162, 750}, {233, 750}};
// The ridge gate across the neck of the skull head's pocket.
constexpr MapPoint kPocketPosts[] = {{1161, 860}, {1209, 860}, {1256, 860}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::boneArea,
     .when = gateClosed("ugLeftLeft"),
     .constructor = "createBgBoneBlocker",
     .points = kBonePosts,
     .number = 3},
    {.lock = AreaLock::area,
     .when = gateClosed("ugLeftRight"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kPocketPosts},
};

// The skull head keeps bone soul 3 until the sword breaks it; pole tank 7's enemy, west of the
// pocket, opens the pocket when it dies.
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgSkullHeadActivator",
     .at = {1320, 620},
     .number = 3,
     .when = {{"blockers", "ugLeftLeft"}, {"blockers", "ugLeftLeftKey"}}},
    {.constructor = "createBgPoleTank",
     .at = {930, 860},
     .number = 7,
     .when = gateClosed("ugLeftRight")},
};

// Side torches on the walls: one on the west wall, two turned to face west on the east wall.
constexpr PropSpot kProps[] = {
    {.constructor = "createBgTorchSide", .at = {50, 300}},
    {.constructor = "createBgTorchSide", .at = {1575, 500}, .mirror = -1},
    {.constructor = "createBgTorchSide", .at = {1575, 800}, .mirror = -1},
};

constexpr MapPoint kBonesBig[] = {{80, 60}, {600, 60}, {1250, 80}, {1540, 1020}, {700, 1030}};
constexpr MapPoint kBonesRight[] = {{230, 300},  {60, 500},   {520, 460},   {760, 720},
                                    {1080, 400}, {1500, 480}, {1180, 1030}, {1400, 130}};
constexpr MapPoint kBonesLeft[] = {{250, 120},  {820, 60},   {1150, 300},
                                   {1520, 750}, {1350, 960}, {500, 1040}};
constexpr MapPoint kBonesMedium[] = {{120, 200}, {700, 200}, {1180, 620}, {1540, 330}};
constexpr MapPoint kSkullHead[] = {{380, 150}};
constexpr MapPoint kMediumRocks[] = {{70, 650}, {950, 1000}, {1480, 1000}, {700, 500}, {1300, 330}};
constexpr MapPoint kTorches[] = {{560, 170},  {150, 40}, {880, 40}, {1300, 50},
                                 {1200, 600}, {60, 760}, {980, 300}};
constexpr MapPoint kGrass[] = {
    {100, 90},   {200, 60},   {470, 70},   {650, 110},   {780, 200},  {850, 120},  {1100, 60},
    {1180, 150}, {1350, 70},  {1480, 150}, {1100, 420},  {1250, 420}, {1420, 330}, {1530, 420},
    {1510, 680}, {1540, 860}, {1450, 960}, {1330, 1030}, {1190, 950}, {1240, 650}, {1330, 700},
    {900, 700},  {700, 750},  {520, 650},  {560, 1000},  {820, 1000}, {900, 900},  {620, 860},
    {700, 460},  {850, 470},  {80, 150},   {220, 230},   {100, 350},  {230, 460},  {90, 600},
    {240, 700},  {100, 900},  {240, 960},
};
constexpr BundleSpot kScenery[] = {
    {"createBgBoneBig", kBonesBig},        {"createBgCampBoneRight", kBonesRight},
    {"createBgCampBoneLeft", kBonesLeft},  {"createBgBoneMedium", kBonesMedium},
    {"createBgCampSkullHead", kSkullHead}, {"createBgMediumRock", kMediumRocks},
    {"createBgTorch", kTorches},           {"createBrownGrassMiniBundles", kGrass},
};

// With the skull head gone, the soul it left is still this gate's: the build names the gate's
// number itself, so that a soul carried here again opens it.
void boneSoulOfTheGate(World& w) {
    if (w.gameData.flag("blockers", "ugLeftLeft") &&
        !w.gameData.flag("blockers", "ugLeftLeftKey")) {
        w.screen.boneNumber = 3;
    }
}

}  // namespace

constexpr ScreenDef kMapUnderGroundLeft = cave({.stage = 25,
                                                .builder = "buildMapUnderGroundLeft",
                                                .mapName = "mapUnderGroundLeft",
                                                .stem = "underGroundLeft",
                                                .word = "twentyfive",
                                                .roofShapes = kWalls,
                                                .exits = kExits,
                                                .level = {.base = 18},
                                                .camps = kCamps,
                                                .enemies = kEnemies,
                                                .gates = kGates,
                                                .keyItems = kKeyItems,
                                                .campfire = MapPoint{600, 200},
                                                .props = kProps,
                                                .bundles = kScenery,
                                                .extra = boneSoulOfTheGate});

}  // namespace game
