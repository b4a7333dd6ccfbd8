// The eastern cave below stages 4, 8 and 12. Every way out is shut at first: small rocks across
// the passages up to stages 8 and 4, two big rocks in the west gap to stage 23, and a ridge gate
// in the corridor below the opening up to stage 12 for as long as the Ancient lives.
#include "game/props/map_prop.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/screens/screen_geometry.hpp"
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 40, 0, 1143)},
    {.box = sides(0, 40, 1200, 1620)},
    {.box = sides(40, 170, 0, 365)},
    {.box = sides(175, 260, 540, 1000)},
    {.box = sides(360, 840, 460, 565)},
    {.box = sides(303, 1050, 0, 244)},
    {.box = sides(410, 600, 770, 1103)},
    {.box = sides(600, 1030, 770, 888)},
    {.box = sides(1020, 1080, 0, 1620)},
    {.box = sides(385, 475, 1265, 1510)},
    {.box = sides(600, 815, 1040, 1280)},
    {.box = sides(385, 1080, 1510, 1620)},
    {.box = sides(40, 245, 1200, 1620)},
    // A rock at the foot of the corridor's ridge gate, whose last post stops short of the wall
    // south of the corridor.
    {.box = sides(780, 815, 1005, 1040)},
};

constexpr ExitRow kExits[] = {
    {.area = {170, 0, 140, 10},
     .toStage = 8,
     .heroX = 1550,
     .heroY = 110,
     .robotX = 1540,
     .robotY = 120,
     .setsUnderGround = true},
    {.area = {640, 867, 55, 25},
     .toStage = 12,
     .heroX = 200,
     .heroY = 940,
     .robotX = 200,
     .robotY = 950},
    {.area = {245, 1610, 145, 10},
     .toStage = 4,
     .heroX = 1560,
     .heroY = 100,
     .robotX = 1550,
     .robotY = 100,
     .setsUnderGround = true},
    {.area = {0, 1143, 10, 50},
     .toStage = 23,
     .heroX = 1510,
     .heroY = 350,
     .robotX = 1520,
     .robotY = 360},
};

// Two chests stand alone, without tents or guards, each while it is shut.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createBgTeasureBox3",
              .at = {950, 710},
              .treasure = "iron",
              .treasureKey = "twentyfour",
              .when = {{"treasure", "twentyfour"}}}},
    {.tent = {.constructor = "createBgTeasureBox2",
              .at = {950, 1450},
              .treasure = "gold",
              .treasureKey = "secondtwentyfour",
              .when = {{"treasure", "secondtwentyfour"}}}},
};

// At the hero's own level and up to two above, none by the ways in.
constexpr UnitSpot at(std::string_view constructor, MapPoint where) {
    return {.constructor = constructor, .at = where, .level = base(0, 2)};
}
constexpr UnitSpot kEnemies[] = {
    at("createEnemyGhoul", {500, 330}),
    at("createEnemyGhoul", {900, 650}),
    at("createEnemyGhoul", {120, 800}),
    at("createEnemyGhoul", {700, 1400}),
    at("createEnemyScifiArcherDark", {800, 320}),
    at("createEnemyScifiArcherDark", {650, 680}),
    at("createEnemyScifiArcherDark", {330, 1180}),
    at("createEnemyScifiArcherDark", {920, 1200}),
    at("createEnemyBlob", {300, 700}),
    at("createEnemyBlob", {950, 520}),
    at("createEnemyBlob", {550, 1350}),
    at("createEnemySpitter", {400, 400}),
    at("createEnemySpitter", {120, 500}),
    at("createEnemySpitter", {850, 1450}),
};

// Across the corridor below the opening up to stage 12, east of where the hero comes down.
constexpr MapPoint kAncientPosts[] = {{780, 920}, {775, 960}, {780, 1000}, {785, 1040}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::area,
     .when = bossAlive("ancient"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kAncientPosts},
};

// Any bomb breaks a small rock, only the bigger one a big rock; the first broken of a row clears
// its key, and the next build places none of the row.
constexpr PropSpot smallRock(MapPoint where, int number, std::string_view key) {
    return {
        .constructor = "createBgSmallRock", .at = where, .number = number, .when = gateClosed(key)};
}
constexpr MapPoint kBigRocks[] = {{50, 1155}, {70, 1185}};
constexpr PropSpot bigRock(MapPoint where) {
    return {.constructor = "createBgBigRock",
            .at = where,
            .number = 7,
            .when = gateClosed("ugRightLeft")};
}
constexpr PropSpot kKeyItems[] = {
    smallRock({180, 170}, 7, "ugRightUp"),
    smallRock({204, 180}, 7, "ugRightUp"),
    smallRock({228, 185}, 7, "ugRightUp"),
    smallRock({252, 180}, 7, "ugRightUp"),
    smallRock({276, 170}, 7, "ugRightUp"),
    smallRock({300, 170}, 7, "ugRightUp"),
    smallRock({260, 1280}, 8, "ugRightDown"),
    smallRock({285, 1290}, 8, "ugRightDown"),
    smallRock({310, 1295}, 8, "ugRightDown"),
    smallRock({335, 1290}, 8, "ugRightDown"),
    smallRock({360, 1280}, 8, "ugRightDown"),
    smallRock({385, 1280}, 8, "ugRightDown"),
    bigRock(kBigRocks[0]),
    bigRock(kBigRocks[1]),
};

// The side torch hangs on the west wall of the long western hall.
constexpr PropSpot kProps[] = {
    {.constructor = "createBgTorchSide", .at = {46, 700}, .mirror = -1},
};

constexpr MapPoint kBonesRight[] = {{200, 400}, {600, 290},  {980, 300},  {290, 620},
                                    {990, 745}, {300, 1060}, {1000, 1300}};
constexpr MapPoint kBonesLeft[] = {{60, 420},   {450, 600},  {870, 590}, {90, 1000},
                                   {520, 1150}, {640, 1480}, {990, 1000}};
constexpr MapPoint kTorches[] = {{350, 255},  {700, 255},  {600, 578},
                                 {200, 1110}, {700, 1292}, {900, 900}};
constexpr MapPoint kGrass[] = {{220, 300},  {420, 300},  {650, 300},  {900, 400},
                               {100, 600},  {330, 880},  {700, 620},  {950, 600},
                               {90, 1100},  {450, 1200}, {560, 1180}, {900, 1050},
                               {950, 1350}, {620, 1440}, {520, 1300}, {300, 950}};
constexpr BundleSpot kScenery[] = {
    {"createBgCampBoneRight", kBonesRight},
    {"createBgCampBoneLeft", kBonesLeft},
    {"createBgTorch", kTorches},
    {"createBrownGrassMiniBundles", kGrass},
};

// Where the way in from stage 23 sets the hero down while the big rocks stand: it would put him
// inside the first of them, so he is set down east of the two, in the open cave, with the robot
// 10 to the left of him and 10 above. The way back stays shut until the bigger bomb breaks a
// rock.
constexpr MapPoint kPastTheBigRocks{100, 1170};
constexpr double kBigRockClearance = 25;

void clearOfTheBigRocks(World& w) {
    if (!w.gameData.flag("blockers", "ugRightLeft")) return;
    auto hero = w.hero();
    const PropRow* rock = propRow("createBgBigRock");
    if (!hero || !rock) return;
    bool onARock = false;
    for (const MapPoint& p : kBigRocks) {
        onARock = onARock ||
                  wallDistance(propBodyOutlines(*rock, p), hero->x, hero->y) <= kBigRockClearance;
    }
    if (!onARock) return;
    hero->x = kPastTheBigRocks.x;
    hero->y = kPastTheBigRocks.y;
    if (auto robot = w.robot(); robot && w.party.robotIsHere) {
        robot->x = hero->x - 10;
        robot->y = hero->y - 10;
    }
}

}  // namespace

constexpr ScreenDef kMapUnderGroundRight = cave({.stage = 24,
                                                 .builder = "buildMapUnderGroundRight",
                                                 .mapName = "mapUnderGroundRight",
                                                 .stem = "underGroundRight",
                                                 .word = "twentyfour",
                                                 .width = 1080,
                                                 .height = 1620,
                                                 .roofShapes = kWalls,
                                                 .exits = kExits,
                                                 .level = {.base = 1, .heroLevel = true},
                                                 .camps = kCamps,
                                                 .enemies = kEnemies,
                                                 .gates = kGates,
                                                 .keyItems = kKeyItems,
                                                 .campfire = MapPoint{580, 710},
                                                 .props = kProps,
                                                 .bundles = kScenery,
                                                 .extra = clearOfTheBigRocks});

}  // namespace game
