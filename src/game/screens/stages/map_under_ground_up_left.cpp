// The north-western cave between stages 19 and 21: a long cave whose top corridor joins the way
// down from stage 19 in the west to the way on to stage 21 in the east. Eight ridge posts close
// the corridor before the east gap until the enemy on pole tank 12, west of them, falls: who
// comes in from stage 21 stands east of them and can only go back until then.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 145, 190, 1035)},    {.box = sides(0, 1620, 0, 56)},
    {.box = sides(385, 560, 270, 841)},   {.box = sides(560, 1020, 270, 432)},
    {.box = sides(560, 725, 670, 841)},   {.box = sides(890, 1020, 670, 840)},
    {.box = sides(1020, 1248, 270, 840)}, {.box = sides(1510, 1620, 190, 1080)},
    {.box = sides(0, 1620, 1035, 1080)},
};

constexpr ExitRow kExits[] = {
    {.area = {0, 55, 30, 125},
     .toStage = 19,
     .heroX = 1500,
     .heroY = 210,
     .robotX = 1510,
     .robotY = 220},
    {.area = {1590, 55, 30, 125},
     .toStage = 21,
     .heroX = 100,
     .heroY = 260,
     .robotX = 110,
     .robotY = 270,
     .setsUnderGround = true},
};

// Two chests stand alone, without tents or guards, each while it is shut.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createBgTeasureBox3",
              .at = {600, 1000},
              .treasure = "iron",
              .treasureKey = "twentysix",
              .when = {{"treasure", "twentysix"}}}},
    {.tent = {.constructor = "createBgTeasureBox2",
              .at = {950, 620},
              .treasure = "spinel",
              .treasureKey = "secondtwentysix",
              .when = {{"treasure", "secondtwentysix"}}}},
};

// Before the east gap: a column across the corridor and a row below the gap's pocket, with two
// more posts west of them.
constexpr MapPoint kGatePosts[] = {{1400, 90},  {1400, 130}, {1400, 170}, {1400, 210},
                                   {1442, 210}, {1484, 210}, {1300, 114}, {1300, 150}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::area,
     .when = gateClosed("ugUpLeftMiddle"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kGatePosts},
};

// Pole tank 12 stands west of the posts while they do; its enemy's fall opens them.
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgPoleTank",
     .at = {1250, 130},
     .number = 12,
     .when = gateClosed("ugUpLeftMiddle")},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where) {
    return {.constructor = constructor, .at = where, .level = base(0, 2)};
}
// The cave's own, none by the ways in.
constexpr UnitSpot kEnemies[] = {
    at("createEnemyDagger", {420, 150}),      at("createEnemyDagger", {820, 120}),
    at("createEnemyDagger", {260, 600}),      at("createEnemyDagger", {1380, 600}),
    at("createEnemyDagger", {800, 950}),      at("createEnemyDagger", {1300, 950}),
    at("createEnemyBat", {1120, 200}),        at("createEnemyBat", {650, 550}),
    at("createEnemyEyeBallDark", {620, 200}), at("createEnemyEyeBallDark", {250, 350}),
    at("createEnemyEyeBallDark", {800, 760}), at("createEnemyEyeBallDark", {1400, 400}),
    at("createEnemyEyeBallDark", {300, 950}), at("createEnemySlime", {1000, 150}),
    at("createEnemySlime", {250, 800}),       at("createEnemySlime", {850, 500}),
    at("createEnemySlime", {1400, 800}),      at("createEnemySlime", {1100, 950}),
};

// Side torches: two on walls to the east of the ground they light, four turned to face east on
// walls to its west.
constexpr PropSpot kProps[] = {
    {.constructor = "createBgTorchSide", .at = {1505, 500}},
    {.constructor = "createBgTorchSide", .at = {380, 600}},
    {.constructor = "createBgTorchSide", .at = {150, 400}, .mirror = -1},
    {.constructor = "createBgTorchSide", .at = {150, 800}, .mirror = -1},
    {.constructor = "createBgTorchSide", .at = {1253, 500}, .mirror = -1},
    {.constructor = "createBgTorchSide", .at = {565, 550}, .mirror = -1},
};

constexpr MapPoint kTorches[] = {{300, 60}, {700, 60}, {1100, 60}, {800, 440}, {1380, 845}};
constexpr MapPoint kBonesLeft[] = {{200, 120}, {900, 230},  {300, 700},
                                   {700, 900}, {1300, 700}, {950, 450}};
constexpr MapPoint kBonesRight[] = {{520, 110},   {1150, 120}, {200, 480},
                                    {1000, 1000}, {1450, 950}, {700, 500}};
constexpr MapPoint kBonesBig[] = {{330, 230}, {1300, 300}, {450, 980}, {900, 620}};
constexpr MapPoint kBonesMedium[] = {{760, 230}, {200, 1000}, {1450, 500}, {620, 640}};
constexpr MapPoint kGrass[] = {{180, 90},   {380, 200},   {560, 120},  {740, 180},  {980, 100},
                               {1180, 240}, {1350, 250},  {1460, 300}, {1300, 450}, {1450, 650},
                               {1330, 880}, {1200, 1000}, {980, 900},  {760, 860},  {560, 960},
                               {350, 880},  {200, 700},   {330, 500},  {200, 300},  {600, 460},
                               {820, 620},  {980, 480}};
constexpr BundleSpot kScenery[] = {
    {"createBgTorch", kTorches},
    {"createBgCampBoneLeft", kBonesLeft},
    {"createBgCampBoneRight", kBonesRight},
    {"createBgBoneBig", kBonesBig},
    {"createBgBoneMedium", kBonesMedium},
    {"createBrownGrassMiniBundles", kGrass},
};

}  // namespace

constexpr ScreenDef kMapUnderGroundUpLeft = cave({.stage = 26,
                                                  .builder = "buildMapUnderGroundUpLeft",
                                                  .mapName = "mapUnderGroundUpLeft",
                                                  .stem = "underGroundUpLeft",
                                                  .word = "twentysix",
                                                  .roofShapes = kWalls,
                                                  .exits = kExits,
                                                  .level = {.base = 21},
                                                  .camps = kCamps,
                                                  .enemies = kEnemies,
                                                  .gates = kGates,
                                                  .keyItems = kKeyItems,
                                                  .campfire = MapPoint{1000, 980},
                                                  .props = kProps,
                                                  .bundles = kScenery});

}  // namespace game
