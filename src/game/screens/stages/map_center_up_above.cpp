// The green Medium's field of bones between stages 13 and 15: the Medium waits in the south,
// east of an invisible wall, in a walled pocket whose two gaps its wall closes during the fight;
// a block gate bars the lower way east until the enemy on pole tank 4 falls, and two lavas burn
// beside the pole tank until the freeze puts them out.
#include "game/props/constructors.hpp"
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// Between the campfire and the Medium's pocket: patrols turn back at it, shots fly over it.
constexpr WallBox kWallBoxes[] = {
    {.area = {590, 732, 26, 340}, .wall = false, .isMapObject = true},
};

constexpr ExitRow kExits[] = {
    {.area = {0, 93, 10, 35}, .toStage = 13, .heroX = 1580, .robotX = 1570},
    {.area = {0, 770, 10, 255}, .toStage = 13, .heroX = 1580, .robotX = 1570},
    {.area = {1610, 92, 10, 35}, .toStage = 15, .heroX = 60, .robotX = 70},
    {.area = {1610, 770, 10, 150}, .toStage = 15, .heroX = 60, .robotX = 70},
};

constexpr UnitSpot at(std::string_view constructor, MapPoint where) {
    return {.constructor = constructor, .at = where, .level = base(0, 1)};
}

constexpr UnitSpot kWestCampGuards[] = {at("createEnemyTrashDark", {440, 850})};
constexpr UnitSpot kNorthCampGuards[] = {
    at("createEnemyTrashDark", {880, 120}),
    at("createEnemyTrashDark", {960, 120}),
};
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent3", .at = {360, 780}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {380, 800},
               .treasure = "iron",
               .treasureKey = "fourteen"},
     .guards = kWestCampGuards},
    {.tent = {.constructor = "createCampEnemyTent1Dark", .at = {920, 90}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {920, 100},
               .treasure = "gold",
               .treasureKey = "secondfourteen"},
     .guards = kNorthCampGuards},
};

constexpr UnitSpot kEnemies[] = {
    at("createEnemyToadHider", {300, 450}),  at("createEnemyToadHider", {700, 600}),
    at("createEnemyToadHider", {1000, 550}), at("createEnemyToadHider", {1300, 450}),
    at("createEnemyToadHider", {500, 250}),  at("createEnemyToadHider", {1450, 650}),
    at("createEnemyTrashDark", {250, 950}),  at("createEnemyTrashDark", {1150, 900}),
    at("createEnemyTrashDark", {800, 300}),  at("createEnemyGhoul", {1100, 700}),
    at("createEnemyGhoul", {400, 650}),      at("createEnemyGhoul", {1400, 950}),
    at("createEnemyWasp", {200, 200}),       at("createEnemyWasp", {550, 150}),
    at("createEnemyWasp", {900, 250}),       at("createEnemyWasp", {1250, 150}),
    at("createEnemyWasp", {1500, 350}),      at("createEnemyWasp", {650, 450}),
    at("createEnemyWasp", {950, 600}),       at("createEnemyWasp", {1200, 550}),
    at("createEnemyWasp", {1500, 800}),
};

// The Medium's wall: three posts across the gap north of the invisible wall, one in the gap of
// the pocket's eastern wall.
constexpr MapPoint kBossWallPosts[] = {{641, 750}, {683, 750}, {725, 750}, {970, 945}};
// In front of the lower way east; the lock also brings pole tank 4, whose enemy opens it.
constexpr MapPoint kBlockPosts[] = {{1590, 800}, {1585, 838}, {1590, 875}, {1595, 910}};
constexpr PropSpot kPoleTank[] = {
    {.constructor = "createBgPoleTank", .at = {1180, 380}, .number = 4},
};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("mediumGreen"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossWallPosts},
    {.lock = AreaLock::blockArea,
     .when = gateClosed("centerUpAboveUpRight"),
     .constructor = "createBgCrateBlockBlocker",
     .points = kBlockPosts,
     .extras = kPoleTank},
};

// Numbered 1, so that touching them offers no talk.
constexpr PropSpot lava(MapPoint where) {
    return {.constructor = "createBgBurningLava",
            .at = where,
            .number = 1,
            .when = gateClosed("centerUpAboveUp")};
}
constexpr PropSpot kKeyItems[] = {lava({1220, 440}), lava({1280, 440})};

// Where the scenery goes: the open north, and the ground west of the invisible wall. Nothing
// solid is scattered into the Medium's pocket, its gaps or the ways east.
constexpr MapRect kNorth{40, 40, 1500, 600};
constexpr MapRect kSouthWest{40, 660, 520, 380};
constexpr MapRect kWhole{};

constexpr ScatterSpot kScattered[] = {
    {"createBgHand", 4, kNorth},
    {"createBgSkull", 2, kSouthWest},
    {"createBgBoneBig", 4, kNorth},
    {"createBgBoneMedium", 3, kSouthWest},
    {"createBgCampSkullHead", 4, kNorth},
    {"createBgTreeDry", 5, kNorth},
    {"createBgTreeMediumGreen3", 1, kWhole},
    {"createBgTreeMediumGreen", 2, kWhole},
    {"createBgTreeBigGreen2", 1, kWhole},
    {"createBgTree1Green2", 2, kWhole},
    {"createBgTree1Orange", 2, kWhole},
    {"createBgTreeMedium2Orange2", 1, kWhole},
    {"createBgTree2Green2", 2, kWhole},
    {"createBgTree2Green3", 1, kWhole},
    {"createBgTree2Green", 1, kWhole},
    {"createBgTree3Green", 4, kWhole},
    {"createBgTreeSmallOrange2", 2, kWhole},
    {"createBgTreeSmallOrange", 2, kWhole},
    {"createCactusBundles", 8, kNorth},
    {"createGrassBundles", 14, kWhole},
    {"createStickSkullBundles", 8, kNorth},
    {"createBigTreeBundles2Orange", 3, kWhole},
    {"createBigTreeBundles3Orange", 3, kWhole},
    {"createBigTreeBundlesGreen", 3, kWhole},
    {"createBigTreeBundles2Green", 5, kWhole},
    {"createBigTreeBundles3Green", 4, kWhole},
    {"createDeer", 1, kNorth},
    {"createFox", 2, kNorth},
    {"createRat", 1, kSouthWest},
};

// Smoke rises over the two lavas.
constexpr MapPoint kSmoke[] = {{1215, 415}, {1285, 412}};
constexpr MapPoint kSmallSmoke[] = {{1250, 425}, {1235, 405}};
void smoke(World& w) {
    for (const MapPoint& p : kSmoke) createBgLavaSmoke(w, p.x, p.y);
    for (const MapPoint& p : kSmallSmoke) createBgLavaSmokeSmall(w, p.x, p.y);
}

}  // namespace

constexpr ScreenDef kMapCenterUpAbove{.stage = 14,
                                      .builder = "buildMapCenterUpAbove",
                                      .mapName = "mapCenterUpAbove",
                                      .stem = "mapCenterUpAbove",
                                      .word = "fourteen",
                                      .music = "earth",
                                      .module = "roofCenterUpAbove",
                                      .roofWall = false,
                                      .wallBoxes = kWallBoxes,
                                      .exits = kExits,
                                      .level = {.base = 11},
                                      .camps = kCamps,
                                      .enemies = kEnemies,
                                      .boss = BossSpot{.constructor = "createEnemyMedium",
                                                       .key = "mediumGreen",
                                                       .level = 12,
                                                       .at = {880, 900}},
                                      .gates = kGates,
                                      .keyItems = kKeyItems,
                                      .campfire = MapPoint{540, 1020},
                                      .scattered = kScattered,
                                      .extra = smoke};

}  // namespace game
