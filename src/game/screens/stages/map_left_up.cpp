// North-west of the hub: the Warlock's bone-strewn camp, between the ways to stages 13, 5 and 18.
// The Warlock keeps the walled north-west corner; the passage north is stopped by two rocks the
// hook pulls out, the way west by three rocks only the bigger bomb breaks, and the strip along
// the south wall by posts that open when the enemy on pole tank 3 falls.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// The way north ends 22 below the top edge rather than 30: the two rocks that stop the passage
// stand on its lowest 8, and from beneath them the hero's feet would still reach it.
constexpr ExitRow kExits[] = {
    {.area = {550, 0, 35, 22}, .toStage = 13, .heroY = 1010, .robotY = 1000},
    {.area = {1590, 280, 30, 190}, .toStage = 5, .heroX = 60, .robotX = 70},
    {.area = {0, 930, 35, 45},
     .toStage = 18,
     .heroX = 1530,
     .heroY = 960,
     .robotX = 1540,
     .robotY = 970},
};

// A camp guard stands still until the hero comes near.
constexpr UnitSpot guard(std::string_view constructor, MapPoint at) {
    return {.constructor = constructor, .at = at, .level = base(0, 1), .state = EnemyState::idle};
}
constexpr UnitSpot kEastCampGuards[] = {
    guard("createEnemyWarrior", {1400, 595}),
    guard("createEnemyWarrior", {1480, 605}),
    guard("createEnemyHunter", {1440, 610}),
    guard("createEnemyHunter", {1520, 605}),
};
constexpr UnitSpot kMiddleCampGuards[] = {
    guard("createEnemyWarrior", {620, 545}),
    guard("createEnemyWarrior", {660, 555}),
    guard("createEnemyHunter", {700, 550}),
};
// The eastern camp's first tent stands alone; its chest lies under the second.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent3", .at = {1410, 570}}},
    {.tent = {.constructor = "createCampEnemyTent3", .at = {1470, 570}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {1460, 585},
               .treasure = "iron",
               .treasureKey = "six"},
     .guards = kEastCampGuards},
    {.tent = {.constructor = "createCampEnemyTent2Dark", .at = {660, 520}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {660, 530},
               .treasure = "iron",
               .treasureKey = "secondsix"},
     .guards = kMiddleCampGuards},
};

constexpr UnitSpot roaming(std::string_view constructor, MapPoint at) {
    return {.constructor = constructor, .at = at, .level = base(0, 1)};
}
// Three of them keep the strip behind the southern posts.
constexpr UnitSpot kEnemies[] = {
    roaming("createEnemyWarrior", {900, 250}),  roaming("createEnemyWarrior", {1200, 330}),
    roaming("createEnemyWarrior", {520, 450}),  roaming("createEnemyWarrior", {1000, 790}),
    roaming("createEnemyWarrior", {350, 950}),  roaming("createEnemyHunter", {1260, 480}),
    roaming("createEnemyHunter", {720, 700}),   roaming("createEnemyHunter", {520, 300}),
    roaming("createEnemyHunter", {1480, 960}),  roaming("createEnemyBotBomb", {1100, 180}),
    roaming("createEnemyBotBomb", {620, 960}),  roaming("createEnemyBotBomb", {1340, 780}),
    roaming("createEnemyEyeBall", {820, 480}),  roaming("createEnemyEyeBall", {320, 520}),
    roaming("createEnemyEyeBall", {1000, 580}), roaming("createEnemyEyeBall", {1150, 990}),
    roaming("createEnemyTrash", {1450, 150}),   roaming("createEnemyTrash", {560, 650}),
    roaming("createEnemyTrash", {1300, 960}),   roaming("createEnemyTrash", {250, 850}),
};

// The opening of the Warlock's corner, closed behind the hero once the Warlock turns on him.
constexpr MapPoint kCornerPosts[] = {{180, 440}, {220, 440}};
// Across the mouth of the strip along the south wall.
constexpr MapPoint kStripPosts[] = {{800, 935}, {800, 965}, {800, 995}, {800, 1025}};
constexpr GateRow kGates[] = {
    {.lock = AreaLock::bossArea,
     .when = bossAlive("warlock"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kCornerPosts,
     .setsWalledUp = true},
    {.lock = AreaLock::smallArea,
     .when = gateClosed("leftUpDown"),
     .constructor = "createBgCratesmallBlocker",
     .points = kStripPosts},
};

// The pole tank whose enemy opens the strip; the two rocks in the passage north, or where the
// hook left them; the three big rocks before the way west.
constexpr PropSpot pullable(MapPoint at, bool inThePassage) {
    return {.constructor = "createBgPullableRidge",
            .at = at,
            .number = 1,
            .when = {{"blockers", "leftUpUp", inThePassage}}};
}
constexpr PropSpot bigRock(MapPoint at) {
    return {
        .constructor = "createBgBigRock", .at = at, .number = 1, .when = gateClosed("leftUpLeft")};
}
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgPoleTank",
     .at = {300, 710},
     .number = 3,
     .when = gateClosed("leftUpDown")},
    pullable({550, 41}, true),
    pullable({580, 40}, true),
    pullable({550, 201}, false),
    pullable({580, 200}, false),
    bigRock({50, 920}),
    bigRock({60, 950}),
    bigRock({55, 980}),
};

// The Warlock's corner is strewn with bones and skulls; the rest of the camp's bones lie about
// the tents.
constexpr MapPoint kBonesLeft[] = {{90, 100},   {330, 90},  {120, 330},  {300, 320},
                                   {1350, 640}, {740, 600}, {1180, 560}, {470, 620}};
constexpr MapPoint kBonesRight[] = {{250, 110},  {80, 220},  {350, 200},
                                    {1530, 660}, {600, 600}, {1100, 760}};
constexpr MapPoint kSkullHeads[] = {{150, 150},  {280, 170}, {110, 280},
                                    {1290, 620}, {600, 470}, {1560, 560}};
constexpr MapPoint kDryTrees[] = {{1350, 520}, {1540, 520}, {730, 470},
                                  {560, 560},  {330, 480},  {1000, 480}};
constexpr MapPoint kRidgesTall[] = {{80, 500},   {70, 780},   {770, 90},   {1000, 80}, {1250, 80},
                                    {1560, 150}, {1570, 780}, {450, 1000}, {650, 1000}};
constexpr MapPoint kRidgesWide[] = {{1450, 180}, {900, 150}, {1300, 790}};
constexpr MapPoint kBlocksBig[] = {{950, 270},  {1180, 250}, {480, 400},
                                   {1300, 400}, {350, 780},  {1500, 700}};
constexpr MapPoint kBlocks[] = {{600, 280}, {850, 560},  {1250, 560}, {420, 700},
                                {550, 920}, {1450, 420}, {1050, 720}};
constexpr MapPoint kTrees3Green[] = {{320, 580}, {1180, 470}, {880, 420}, {1540, 1000}};
constexpr MapPoint kTreesMedium2Green2[] = {{560, 320}, {1350, 330}, {250, 770}};
constexpr MapPoint kTreesMediumGreen[] = {{700, 240}, {1050, 530}};
constexpr MapPoint kTrees2Green2[] = {{820, 250}, {1480, 480}};
constexpr MapPoint kTrees2Green3[] = {{380, 860}, {1240, 170}};
constexpr MapPoint kTrees2Green[] = {{150, 760}, {1000, 1000}};
constexpr MapPoint kTreeBigGreen3[] = {{400, 480}};
constexpr MapPoint kTreeBigGreen2[] = {{1360, 1000}};
constexpr MapPoint kTree1Green2[] = {{620, 400}};
constexpr MapPoint kTreeMedium2Green[] = {{1560, 620}};
constexpr MapPoint kTree1Green[] = {{120, 850}};
constexpr MapPoint kTree1Green3[] = {{950, 1010}};
constexpr MapPoint kTreeMediumGreen3[] = {{700, 830}};
constexpr MapPoint kTreeMediumGreen2[] = {{1100, 110}};
constexpr MapPoint kTreeMedium2Green3[] = {{280, 1000}};
constexpr MapPoint kSwords[] = {{1250, 420}, {680, 900}, {400, 640}, {1450, 800}};
constexpr MapPoint kBrownGrass[] = {{120, 120},  {350, 300},   {600, 220}, {900, 200},
                                    {1200, 220}, {1500, 380},  {300, 600}, {650, 650},
                                    {1000, 500}, {1300, 700},  {200, 950}, {500, 1000},
                                    {1000, 960}, {1400, 1000}, {800, 750}};
constexpr MapPoint kStickSkulls[] = {{200, 180}, {370, 130},  {140, 360},  {500, 550},
                                     {780, 650}, {1100, 620}, {1380, 470}, {1540, 600},
                                     {450, 900}, {1200, 950}, {900, 320}};
// One group of these was set far below the map, where nobody sees it.
constexpr MapPoint kBigTreesGreen[] = {{800, 40},   {1050, 70}, {1350, 60},   {1500, 1020},
                                       {350, 1020}, {90, 1020}, {1000, 1020}, {600, 1500}};
constexpr MapPoint kBigTrees2Green[] = {{1560, 60},  {60, 150},   {60, 300},   {1560, 640},
                                        {1550, 990}, {720, 1030}, {470, 1030}, {1250, 1020},
                                        {180, 560},  {1150, 930}};
constexpr MapPoint kBigTrees3Green[] = {{300, 50},  {1300, 130}, {800, 180},  {1450, 300},
                                        {250, 660}, {1100, 820}, {1460, 660}, {600, 1040}};
constexpr BundleSpot kScenery[] = {
    {"createBgCampBoneLeft", kBonesLeft},
    {"createBgCampBoneRight", kBonesRight},
    {"createBgCampSkullHead", kSkullHeads},
    {"createBgTreeDry", kDryTrees},
    {"createBgRidgeTall", kRidgesTall},
    {"createBgRidgeWide", kRidgesWide},
    {"createBgBlockBig", kBlocksBig},
    {"createBgBlock", kBlocks},
    {"createBgTree3Green", kTrees3Green},
    {"createBgTreeMedium2Green2", kTreesMedium2Green2},
    {"createBgTreeMediumGreen", kTreesMediumGreen},
    {"createBgTree2Green2", kTrees2Green2},
    {"createBgTree2Green3", kTrees2Green3},
    {"createBgTree2Green", kTrees2Green},
    {"createBgTreeBigGreen3", kTreeBigGreen3},
    {"createBgTreeBigGreen2", kTreeBigGreen2},
    {"createBgTree1Green2", kTree1Green2},
    {"createBgTreeMedium2Green", kTreeMedium2Green},
    {"createBgTree1Green", kTree1Green},
    {"createBgTree1Green3", kTree1Green3},
    {"createBgTreeMediumGreen3", kTreeMediumGreen3},
    {"createBgTreeMediumGreen2", kTreeMediumGreen2},
    {"createBgTreeMedium2Green3", kTreeMedium2Green3},
    {"createSwordBundles", kSwords},
    {"createBrownGrass2Bundles", kBrownGrass},
    {"createStickSkullBundles", kStickSkulls},
    {"createBigTreeBundlesGreen", kBigTreesGreen},
    {"createBigTreeBundles2Green", kBigTrees2Green},
    {"createBigTreeBundles3Green", kBigTrees3Green},
};

constexpr UnitSpot kAnimals[] = {
    {.constructor = "createFox", .at = {1300, 440}},
    {.constructor = "createFox", .at = {400, 800}},
    {.constructor = "createRat", .at = {700, 980}},
    {.constructor = "createRat", .at = {1550, 720}},
};

}  // namespace

constexpr ScreenDef kMapLeftUp{
    .stage = 6,
    .builder = "buildMapLeftUp",
    .mapName = "mapLeftUp",
    .stem = "mapLeftUp",
    .word = "six",
    .music = "earth",
    .module = "roofLeftUp",
    .roofWall = false,
    .exits = kExits,
    .level = {.base = 9, .baseUntilBeaten = "warlock", .baseOnceBeaten = 10},
    .camps = kCamps,
    .enemies = kEnemies,
    .boss =
        BossSpot{
            .constructor = "createEnemyWarlock", .key = "warlock", .level = 11, .at = {200, 240}},
    .gates = kGates,
    .keyItems = kKeyItems,
    .campfire = MapPoint{180, 630},
    .bundles = kScenery,
    .animals = kAnimals};

}  // namespace game
