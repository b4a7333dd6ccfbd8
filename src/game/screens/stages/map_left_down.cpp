// The Emperor's dead end south of the first screen.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// Sets up one screen with a single exit, two camps, a boss and three gates, all as constexpr
// tables that end in one ScreenDef. The gates carry most of the logic: the boss wall and the ridge
// gate overlap on three posts, and the branch gate brings along the fire that removes it. Each
// gate has its own condition, matched by a text key, so they open independently of one another.
// The remaining tables are fixed positions for units, scenery and animals, and have to be declared
// before the rows that refer to them.
constexpr ExitRow kExits[] = {
    {.area = {290, 0, 100, 30}, .toStage = 1, .heroY = 1000, .robotY = 1010},
};

// Sets no state, and the camp guards are built with it as well, so on this screen they do not ask
// for the idle state. Callers vary just the second argument of base().
constexpr UnitSpot at(std::string_view constructor, MapPoint where, int draw) {
    return {.constructor = constructor, .at = where, .level = base(0, draw)};
}

// The four stand in a shallow arc below the chest. Their x values run from 1260 to 1350, so the
// middle is 1305, the x of the tent and the chest; shift them together with the camp.
constexpr UnitSpot kGhoulCampGuards[] = {
    at("createEnemyGhoul", {1260, 900}, 2),
    at("createEnemyGhoul", {1290, 910}, 1),
    at("createEnemyGhoul", {1320, 915}, 2),
    at("createEnemyGhoul", {1350, 900}, 1),
};
// The same arc for the northern camp, with the outer two at y 100 and the inner two at 110, below
// the chest at y 85.
constexpr UnitSpot kGuardCampGuards[] = {
    at("createEnemyGuard", {690, 100}, 2),
    at("createEnemyGuard", {720, 110}, 1),
    at("createEnemyGuard", {750, 110}, 2),
    at("createEnemyGuard", {780, 100}, 1),
};
// Both camps have a chest, and the keys keep them apart: the screen's word "seven", and the same
// word with "second" in front.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent1", .at = {1305, 860}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {1305, 880},
               .treasure = "silver",
               .treasureKey = "seven"},
     .guards = kGhoulCampGuards},
    {.tent = {.constructor = "createCampEnemyTent2", .at = {730, 70}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {730, 85},
               .treasure = "gold",
               .treasureKey = "secondseven"},
     .guards = kGuardCampGuards},
};

// The last argument mostly alternates between 1 and 2 from one row to the next, so neighbours of
// the same kind, such as the guards at {550, 500} and {750, 500}, do not share the same draw. None
// of the rows sets a state.
constexpr UnitSpot kEnemies[] = {
    at("createEnemyArcher", {150, 400}, 1),    at("createEnemyGuard", {50, 300}, 2),
    at("createEnemyGuard", {200, 300}, 1),     at("createEnemyGuard", {550, 500}, 2),
    at("createEnemyGuard", {750, 500}, 1),     at("createEnemyArcher", {700, 200}, 2),
    at("createEnemyGuard", {950, 180}, 1),     at("createEnemyArcher", {1000, 140}, 2),
    at("createEnemyArcher", {1000, 230}, 1),   at("createEnemyArcher", {650, 550}, 2),
    at("createEnemyGuard", {100, 790}, 1),     at("createEnemyGuard", {250, 790}, 2),
    at("createEnemyArcher", {175, 900}, 1),    at("createEnemyGhoul", {1370, 500}, 1),
    at("createEnemyGhoul", {1220, 500}, 2),    at("createEnemySpitter", {1350, 350}, 1),
    at("createEnemyGhoul", {880, 300}, 2),     at("createEnemySpitter", {900, 390}, 1),
    at("createEnemySummoner", {1250, 350}, 2), at("createEnemySummoner", {1100, 600}, 1),
    at("createEnemySpitter", {1000, 910}, 2),  at("createEnemySummoner", {1100, 930}, 1),
    at("createEnemyBotBomb", {850, 850}, 2),   at("createEnemyWheel", {650, 850}, 1),
    at("createEnemyWheel", {600, 650}, 2),     at("createEnemyWheel", {270, 620}, 1),
    at("createEnemyWheel", {600, 1000}, 2),    at("createEnemyWheel", {450, 870}, 1),
};

// The emperor's wall stands on the first three posts of the ridge gate: while both are closed,
// his death opens only his own.
constexpr MapPoint kBossPosts[] = {{1250, 510}, {1290, 510}, {1330, 510}};
// The first three points repeat kBossPosts and must be changed along with them. The other five
// form a second line at y 480, from x 873 to 1053 in steps of 45. If the emperor dies first, the
// ridge gate still holds the three shared posts; if the ridge gate opens first, the boss wall
// still holds them. That spot is free once both conditions have ended.
constexpr MapPoint kRidgePosts[] = {{1250, 510}, {1290, 510}, {1330, 510}, {873, 480},
                                    {918, 480},  {963, 480},  {1008, 480}, {1053, 480}};
// One line at y 790 with a branch every 60, from x 880 to 1060. A wider gap between two points
// could leave room to slip through.
constexpr MapPoint kBranches[] = {{880, 790}, {940, 790}, {1000, 790}, {1060, 790}};
// The branches' lock brings back the blue fire that burns them, at its starting point.
constexpr PropSpot kBlueFire[] = {
    {.constructor = "createBgBlueFire",
     .at = {1550, 930},
     .number = 1,
     .keep = Keep::blueFireCarried},
};
// The first two rows use the same constructor and share three points, so the lock is what tells
// their posts apart; giving both the same lock would lose the separate opening. The third row
// carries the blue fire as an extra, which ties it to the branches: while "leftDownDown" is
// closed, a new build brings back the obstacle and the means to burn it together, so the hero
// cannot be left without the fire.
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("emperor"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kBossPosts},
    {.lock = AreaLock::area,
     .when = gateClosed("leftDownRight"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kRidgePosts},
    {.lock = AreaLock::branchArea,
     .when = gateClosed("leftDownDown"),
     .constructor = "createBgBranchBlocker",
     .points = kBranches,
     .number = 4,
     .extras = kBlueFire},
};

// Pole tank 5's activator opens the ridge gate.
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgPoleTank",
     .at = {1280, 570},
     .number = 5,
     .when = gateClosed("leftDownRight")},
    {.constructor = "createBgHand", .at = {1550, 950}},
};

constexpr MapPoint kSkull[] = {{430, 380}};
// A third hand is placed through kKeyItems, at {1550, 950}. It belongs with the blue fire, whose
// starting point is 20 above it, so the two should move together.
constexpr MapPoint kHands[] = {{670, 390}, {320, 430}};
constexpr MapPoint kTrees1Orange2[] = {{740, 863}, {1500, 900}};
constexpr MapPoint kTrees1[] = {{865, 840},   {930, 700}, {290, 1025}, {370, 1020}, {950, 600},
                                {1280, 1020}, {1260, 50}, {1570, 650}, {1400, 430}, {1350, 60},
                                {1470, 660},  {1550, 60}, {70, 240},   {940, 1030}};
constexpr MapPoint kSmallTree[] = {{1330, 1030}};
constexpr MapPoint kTrees2[] = {{550, 300},  {70, 900},   {1575, 285}, {700, 60},
                                {1070, 450}, {1120, 700}, {900, 60}};
constexpr MapPoint kTrees2Yellow[] = {{320, 740}, {1200, 690}, {310, 310}};
constexpr MapPoint kMediumSwords[] = {{40, 420}, {500, 890}, {1090, 720}, {1140, 300}};
constexpr MapPoint kMediumRocks[] = {{70, 620},   {660, 60},   {1030, 210},
                                     {150, 1010}, {650, 1010}, {1060, 1010},
                                     {1550, 860}, {1120, 860}, {1420, 60}};
constexpr MapPoint kRidgesWide[] = {{600, 70}, {70, 70}, {160, 580}, {1030, 300}, {1150, 410}};
constexpr MapPoint kRidgesTall[] = {{490, 580}, {1160, 70}, {1560, 550}, {1150, 170}};
constexpr MapPoint kTrees3Orange[] = {{1220, 75}, {1360, 870}, {650, 430}, {536, 575}, {960, 940}};
constexpr MapPoint kPoles[] = {{270, 600}, {850, 1000}, {1340, 600}};
constexpr MapPoint kSwords[] = {{180, 80}, {1350, 950}, {70, 970}, {700, 680}};
constexpr MapPoint kGrass[] = {{210, 160},  {460, 190},  {70, 460},    {60, 120},  {610, 290},
                               {950, 80},   {480, 700},  {400, 580},   {60, 700},  {70, 1000},
                               {410, 1010}, {910, 1000}, {1220, 1010}, {900, 370}, {1000, 220},
                               {1300, 60},  {1560, 410}, {1530, 510},  {1480, 70}};
constexpr MapPoint kBigTrees3Orange[] = {{160, 60},   {390, 710},  {690, 620},   {680, 280},
                                         {980, 65},   {980, 360},  {1130, 1020}, {800, 170},
                                         {1450, 520}, {410, 300},  {90, 940},    {300, 880},
                                         {70, 180},   {1165, 250}, {1500, 428},  {1340, 720}};
constexpr MapPoint kBigTrees2Orange[] = {
    {370, 210}, {420, 480}, {350, 570}, {100, 730}, {500, 1025}};
constexpr MapPoint kBigTreesOrange[] = {
    {180, 485}, {730, 1027}, {1480, 1030}, {800, 60}, {1100, 505}};
constexpr MapPoint kTrees1Orange[] = {{600, 150}, {90, 570}, {600, 400}, {1080, 860}};
constexpr MapPoint kTrees2Orange2[] = {{1050, 170}, {1260, 870}, {1585, 150}};
constexpr MapPoint kTreesMediumOrange[] = {{1190, 860}, {895, 720}};
// One digit at the end separates this array from the next, and their constructors differ in the
// same way.
constexpr MapPoint kTreeMedium2Orange2[] = {{1160, 340}};
constexpr MapPoint kTreesMedium2Orange[] = {{1150, 100}, {800, 860}};
// Rows are positional, first the constructor and then its points. Most names begin with "create",
// but the poles use "bundlePole", so a new name should be copied from its definition rather than
// built by pattern.
constexpr BundleSpot kScenery[] = {
    {"createBgSkull", kSkull},
    {"createBgHand", kHands},
    {"createBgTree1Orange2", kTrees1Orange2},
    {"createBgTree1", kTrees1},
    {"createBgSmallTree", kSmallTree},
    {"createBgTree2", kTrees2},
    {"createBgTree2Yellow", kTrees2Yellow},
    {"createBgMediumSword", kMediumSwords},
    {"createBgMediumRock", kMediumRocks},
    {"createBgRidgeWide", kRidgesWide},
    {"createBgRidgeTall", kRidgesTall},
    {"createBgTree3Orange", kTrees3Orange},
    {"bundlePole", kPoles},
    {"createSwordBundles", kSwords},
    {"createGrassBundles", kGrass},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
    {"createBgTree1Orange", kTrees1Orange},
    {"createBgTree2Orange2", kTrees2Orange2},
    {"createBgTreeMediumOrange", kTreesMediumOrange},
    {"createBgTreeMedium2Orange2", kTreeMedium2Orange2},
    {"createBgTreeMedium2Orange", kTreesMedium2Orange},
};

// Neither level nor state is given for the animals, so the defaults of UnitSpot apply.
constexpr UnitSpot kAnimals[] = {
    {.constructor = "createRat", .at = {400, 505}},
    {.constructor = "createRat", .at = {370, 1050}},
    {.constructor = "createRat", .at = {1120, 1055}},
    {.constructor = "createFox", .at = {790, 1020}},
    {.constructor = "createFox", .at = {70, 560}},
    {.constructor = "createFox", .at = {600, 100}},
    {.constructor = "createDeer", .at = {1450, 50}},
};

}  // namespace

// The key "emperor" appears in three places that must agree: the boss himself, the bossAlive()
// condition of his wall, and the list of beaten bosses for the blood moon. The base level is a
// plain 16 with no later switch, unlike the first screen's, and the boss stands two above it with
// a fixed 18. His point at y 170 lies north of the posts at y 510, while pole tank 5 at y 570 is
// on the southern side, where the hero can reach it with the gate still closed.
constexpr ScreenDef kMapLeftDown{
    .stage = 7,
    .builder = "buildMapLeftDown",
    .mapName = "mapLeftDown",
    .stem = "mapLeftDown",
    .word = "seven",
    .music = "lurking",
    .module = "roofLeftDown",
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                  .beaten = {"bloodKing", "emperor"},
                  .drawTo = 2},
    .level = {.base = 16},
    .camps = kCamps,
    .enemies = kEnemies,
    .boss =
        BossSpot{
            .constructor = "createEnemyEmperor", .key = "emperor", .level = 18, .at = {1410, 170}},
    .gates = kGates,
    .keyItems = kKeyItems,
    .campfire = MapPoint{1500, 700},
    .bundles = kScenery,
    .animals = kAnimals};

}  // namespace game
