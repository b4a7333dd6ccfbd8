// The Caged boss's cave below stage 13. The boss waits in the walled room at the top, reached
// only by the top corridor from the east corridor, where bone gate 1 stands until the soul of
// the skull head in the south-east is brought to it; a ridge gate closes the way down to stage 22
// while the Medium boss of stage 14 lives.
#include "game/records/world.hpp"
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 105, 0, 233)},
    {.box = sides(0, 105, 275, 1620)},
    {.box = sides(245, 350, 0, 542)},
    {.box = sides(350, 900, 470, 542)},
    {.box = sides(872, 958, 125, 542)},
    {.box = sides(490, 875, 125, 172)},
    {.box = sides(350, 1080, 0, 37)},
    {.box = sides(318, 1080, 730, 876)},
    {.box = sides(1050, 1080, 0, 730)},
    {.box = sides(318, 880, 1040, 1370)},
    {.box = sides(1030, 1080, 875, 1560)},
    {.box = sides(318, 1080, 1555, 1620)},
    {.box = sides(244, 492, 1490, 1620)},
    // A rock against the west wall at the ridge gate before the way down, whose first post stops
    // short of it.
    {.box = sides(105, 122, 1440, 1480)},
};

constexpr ExitRow kExits[] = {
    {.area = {105, 1610, 136, 10}, .toStage = 22, .heroY = 90, .robotY = 80},
    {.area = {105, 0, 145, 10},
     .toStage = 13,
     .heroX = 1250,
     .heroY = 110,
     .robotX = 1250,
     .robotY = 100},
    {.area = {0, 233, 10, 42},
     .toStage = 26,
     .heroX = 1510,
     .heroY = 110,
     .robotX = 1520,
     .robotY = 100,
     .setsUnderGround = true},
};

// Two chests stand alone, without guards, each while it is shut: one in the top corridor behind
// the bone gate, one in the eastern corridor.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createBgTeasureBox3",
              .at = {380, 50},
              .treasure = "iron",
              .treasureKey = "twentyone",
              .when = {{"treasure", "twentyone"}}}},
    {.tent = {.constructor = "createBgTeasureBox2",
              .at = {900, 1200},
              .treasure = "gold",
              .treasureKey = "secondtwentyone",
              .when = {{"treasure", "secondtwentyone"}}}},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where, int to) {
    return {.constructor = constructor, .at = where, .level = base(0, to)};
}
// None by the ways in; a bat keeps the top corridor behind the bone gate.
constexpr UnitSpot kEnemies[] = {
    at("createEnemyBat", {600, 80}, 1),      at("createEnemyBat", {500, 620}, 1),
    at("createEnemyBat", {700, 960}, 1),     at("createEnemyBat", {950, 1450}, 1),
    at("createEnemyWarden", {180, 400}, 2),  at("createEnemyWarden", {400, 640}, 2),
    at("createEnemyWarden", {800, 600}, 2),  at("createEnemyWarden", {250, 950}, 2),
    at("createEnemyWarden", {600, 950}, 2),  at("createEnemyWarden", {950, 1150}, 2),
    at("createEnemySpider", {200, 700}, 1),  at("createEnemySpider", {1005, 450}, 1),
    at("createEnemySpider", {500, 1430}, 1), at("createEnemySpider", {800, 1430}, 1),
    at("createEnemyBlob", {700, 660}, 1),    at("createEnemyBlob", {400, 960}, 1),
    at("createEnemyBlob", {950, 1300}, 1),
};

// The boss room's opening, walled behind the boss and the hero each time the boss turns on him:
// the wall does not mark the fight as walled up, so every new turn raises it again.
constexpr MapPoint kBossRoomPosts[] = {{373, 170}, {417, 170}, {461, 170}};
// Before the passage down to stage 22.
constexpr MapPoint kDownPosts[] = {{130, 1510}, {175, 1515}, {220, 1510}};
// Bone gate 1 across the east corridor.
constexpr MapPoint kBonePost[] = {{998, 300}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("caged"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossRoomPosts},
    {.lock = AreaLock::area,
     .when = bossAlive("mediumGreen"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kDownPosts},
    {.lock = AreaLock::boneArea,
     .when = gateClosed("ugUpDown"),
     .constructor = "createBgBoneBlocker",
     .points = kBonePost,
     .number = 1},
};

// The skull head keeps bone soul 1 until the sword breaks it.
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgSkullHeadActivator",
     .at = {970, 1520},
     .number = 1,
     .when = {{"blockers", "ugUpDown"}, {"blockers", "ugUpDownKey"}}},
};

// The big bone first: it stands between the bone gate and the east wall, and its body closes the
// gap the gate's post leaves. Then the side torches, one on an east wall and one turned on a
// west wall.
constexpr PropSpot kProps[] = {
    {.constructor = "createBgBoneBig", .at = {1043, 295}},
    {.constructor = "createBgTorchSide", .at = {1044, 620}},
    {.constructor = "createBgTorchSide", .at = {111, 900}, .mirror = -1},
};

constexpr MapPoint kBonesRight[] = {{130, 150}, {560, 420}, {1000, 580}, {350, 1000}, {600, 1460}};
constexpr MapPoint kBonesLeft[] = {{820, 60}, {140, 600}, {880, 920}, {990, 1100}, {280, 1400}};
constexpr MapPoint kTorches[] = {{200, 45},  {700, 180}, {450, 180},  {600, 560}, {950, 560},
                                 {300, 890}, {850, 890}, {920, 1380}, {150, 1300}};
constexpr MapPoint kGrass[] = {{150, 300},  {200, 500},  {420, 600},  {760, 680},  {160, 800},
                               {500, 900},  {800, 1000}, {200, 1150}, {930, 1250}, {400, 1440},
                               {700, 1500}, {600, 300},  {750, 70}};
constexpr BundleSpot kScenery[] = {
    {"createBgCampBoneRight", kBonesRight},
    {"createBgCampBoneLeft", kBonesLeft},
    {"createBgTorch", kTorches},
    {"createBrownGrassMiniBundles", kGrass},
};

// With the skull head gone, the soul it left is still this gate's: the build names the gate's
// number itself, so that a soul carried here again opens it.
void boneSoulOfTheGate(World& w) {
    if (w.gameData.flag("blockers", "ugUpDown") && !w.gameData.flag("blockers", "ugUpDownKey")) {
        w.screen.boneNumber = 1;
    }
}

}  // namespace

constexpr ScreenDef kMapUnderGroundUp = cave({.stage = 21,
                                              .builder = "buildMapUnderGroundUp",
                                              .mapName = "mapUnderGroundUp",
                                              .stem = "underGroundUp",
                                              .word = "twentyone",
                                              .width = 1080,
                                              .height = 1620,
                                              .roofShapes = kWalls,
                                              .exits = kExits,
                                              .level = {.base = 12},
                                              .camps = kCamps,
                                              .enemies = kEnemies,
                                              .boss = BossSpot{.constructor = "createEnemyCaged",
                                                               .key = "caged",
                                                               .level = 14,
                                                               .at = {700, 320},
                                                               .markerOnceBeaten = "mediumGreen"},
                                              .gates = kGates,
                                              .keyItems = kKeyItems,
                                              .campfire = MapPoint{1000, 660},
                                              .props = kProps,
                                              .bundles = kScenery,
                                              .extra = boneSoulOfTheGate});

}  // namespace game
