// The hub camp: townspeople, trade and the camp's practice ground.
#include "game/props/area_locks.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/screens/constructor_table.hpp"
#include "game/screens/rewarded_video.hpp"
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// The small post by the pole tank: it stands again, closed, at every build.
struct HubCamp {
    // buildHubCamp fills this and openSmallPost reads it, locking it at each use instead of
    // keeping a raw pointer between the two. It stays default-constructed when the post's
    // constructor name resolves to no prop.
    platform::ObjRef smallBlockerOne;
};

// Handler behind the unlockAreaOne row of kHooks. It reaches the post through the state that
// buildHubCamp stored in the screen, and does nothing when screenOwn yields no HubCamp. It writes
// no record itself, in keeping with a post that is spawned without a condition.
void openSmallPost(World& w) {
    if (HubCamp* hub = screenOwn<HubCamp>(w.screen)) {
        // What lock() returns lives until the end of this statement, so it outlasts the call that
        // receives the raw pointer. Keeping only the pointer in a variable first would lose that
        // cover.
        unlockSinglePost(w, hub->smallBlockerOne.lock().get());
    }
}

// Runs as the screen's .extra step. The post is spawned here and not by a row of kProps, so that
// its reference ends up in HubCamp, where the hook can find it again.
void buildHubCamp(World& w) {
    HubCamp hub;
    // The prop may be dereferenced only inside this branch, because an unknown name leaves
    // post.prop unset. The post lands 75 to the left of the pole tank at {500, 850} and 10 below
    // it.
    if (const Constructor post = resolveConstructor("createBgCratesmallBlocker"); post.prop) {
        hub.smallBlockerOne = spawnProp(w, *post.prop, 425, 860);
    }
    // This has to follow the spawn, since the reference must be in hub before it is stored. The
    // type stored here and the one openSmallPost asks screenOwn for must stay the same.
    w.screen.own = hub;
    listenForRewardedVideos(w.ctx);
}

// Each area is x, y, width, height: a strip 10 thick along an edge. Only the axis being crossed
// gets a landing value. Going north, the hero lands in stage 5 at y 1020, short of that screen's
// own return strip, which starts at y 1060, so he is not sent straight back. Both southern strips
// lead to stage 3, and its two northern strips lie at nearly the same x ranges.
constexpr ExitRow kExits[] = {
    {.area = {0, 30, 10, 270}, .toStage = 1, .heroX = 1550, .robotX = 1560},
    {.area = {730, 0, 300, 10}, .toStage = 5, .heroY = 1020, .robotY = 1010},
    {.area = {1610, 370, 10, 230}, .toStage = 4, .heroX = 60, .robotX = 70},
    {.area = {50, 1070, 330, 10}, .toStage = 3, .heroY = 60, .robotY = 50},
    {.area = {1210, 1070, 250, 10}, .toStage = 3, .heroY = 60, .robotY = 50},
};

// Each chest stands 20 right of its tent and 10 below it, as {150, 620} gives {170, 630}. The
// treasure keys follow the screen's word: "two" for the first chest and "secondtwo" for the
// second, which keeps them apart. These camps have no guards.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent3", .at = {150, 620}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {170, 630},
               .treasure = "clay",
               .treasureKey = "two"}},
    {.tent = {.constructor = "createCampEnemyTent3", .at = {1370, 970}},
     .chest = {.constructor = "createBgTeasureBox2",
               .at = {1390, 980},
               .treasure = "gold",
               .treasureKey = "secondtwo"}},
};

// Rows without .when carry no condition. The scavenger has three tests: the false on bloodKing
// asks for the opposite of what the two plain tests ask, so he also depends on the leftLeftLeft
// blocker and not on the two bosses alone.
constexpr UnitSpot kTownspeople[] = {
    {.constructor = "createEnemyMerchantGreen", .at = {580, 530}},
    {.constructor = "createEnemyMerchantBread", .at = {670, 600}},
    {.constructor = "createEnemyMerchantFruit", .at = {680, 470}},
    {.constructor = "createEnemyMerchantSkull", .at = {1110, 420}},
    {.constructor = "createEnemyBlacksmith", .at = {890, 540}},
    {.constructor = "createEnemyBunnyLady", .at = {955, 485}},
    {.constructor = "createEnemyCrafter", .at = {600, 180}},
    {.constructor = "createEnemyFlamer", .at = {1240, 563}},
    {.constructor = "createEnemyOldMan", .at = {1185, 500}},
    // Once the Blood King has fallen, the scavenger waits in the camp until his own fight.
    {.constructor = "createEnemyScavengerNpc",
     .at = {790, 435},
     .when = {{"boss", "bloodKing", false}, {"boss", "scavenger"}, {"blockers", "leftLeftLeft"}}},
};
// Boards are placed on their own, not attached to a person. The first is 20 left of the green
// merchant and 20 above him, so whoever moves a townsperson must move the board as well.
constexpr BoardSpot kBoards[] = {
    {{560, 510}, "Merchant"},
    {{1090, 390}, "Skull&Bones"},
    {{910, 505}, "Blacksmith"},
    {{575, 148}, "Crafter"},
};

// While the wizard lives, the ways north and to the eastern south exit stay closed; nothing here
// opens them.
constexpr MapPoint kNorthPosts[] = {{777, 60}, {822, 65}, {867, 60},
                                    {912, 65}, {957, 70}, {1001, 65}};
// Spaced 41 apart across the eastern strip, which runs from x 1210 to 1460. The western strip, x
// 50 to 380, has no posts and stays usable.
constexpr MapPoint kSouthPosts[] = {
    {1251, 1080}, {1292, 1085}, {1333, 1080}, {1374, 1075}, {1415, 1080}};
// Both rows test the same boss but use different locks, so each row of posts has a lock to itself.
// The string must match the key of the boss placed in stage 3, or the gates stop following him.
constexpr GateRow kGates[] = {
    {.lock = AreaLock::area,
     .when = bossAlive("wizard"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kNorthPosts},
    {.lock = AreaLock::area2,
     .when = bossAlive("wizard"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kSouthPosts},
};

// The practice ground: pieces without a number, so using them opens nothing. The pole tank's
// activator opens the small post beside it for the visit (unlockAreaOne).
constexpr PropSpot kKeyItems[] = {
    {.constructor = "createBgPullableRidge", .at = {760, 180}},
    {.constructor = "createBgPurpleFire", .at = {1115, 140}},
    {.constructor = "createBgSmallRock", .at = {405, 180}},
    {.constructor = "createBgBigRock", .at = {920, 255}},
    {.constructor = "createBgPoleTank", .at = {500, 850}},
};

// Kept out of kScenery because a bundle row holds just a name and points, with no place for the
// mirror value.
constexpr PropSpot kProps[] = {
    {.constructor = "createCampCoverBack", .at = {1110, 400}, .mirror = -1},
};

// From here to kSmallOrange2 the lists hold positions alone; what stands there is decided by the
// kScenery row that names the list. Separate arrays let the lengths differ, from one point to
// fourteen.
constexpr MapPoint kTentsLarge[] = {{1280, 550}, {780, 420}, {810, 540}, {890, 490}};
constexpr MapPoint kTentsSmall[] = {{1000, 620}, {1050, 590}, {1100, 560}};
constexpr MapPoint kCinema[] = {{975, 480}};
constexpr MapPoint kTents2[] = {{690, 460}, {670, 580}, {400, 660}, {700, 760}};
constexpr MapPoint kTents1[] = {{590, 520}, {1190, 480}};
constexpr MapPoint kCoversBack[] = {{610, 400}, {530, 440}};
constexpr MapPoint kCoversFront[] = {{530, 600}, {610, 640}};
constexpr MapPoint kBoneBack[] = {{1190, 440}};
constexpr MapPoint kBonesFront[] = {{1190, 600}, {1110, 640}};
constexpr MapPoint kBonesBig[] = {{1310, 940}, {250, 900}, {1400, 500}, {360, 180}, {950, 250}};
constexpr MapPoint kCampTrees2[] = {{250, 340}, {690, 200}, {1050, 165}, {1200, 160},
                                    {240, 600}, {450, 935}, {70, 850},   {1150, 950}};
constexpr MapPoint kCampTrees[] = {{450, 200}, {1330, 170}, {1395, 700}, {1390, 850}, {60, 650},
                                   {250, 480}, {600, 935},  {720, 940},  {950, 935},  {350, 70}};
constexpr MapPoint kCampTree1[] = {{310, 90},   {260, 400},  {150, 700},  {880, 920}, {1100, 930},
                                   {1410, 900}, {1400, 300}, {1150, 150}, {800, 110}, {90, 940},
                                   {70, 970},   {250, 120},  {980, 160},  {1360, 360}};
constexpr MapPoint kTrees2Yellow[] = {{760, 310}, {630, 770}, {590, 310}};
constexpr MapPoint kCampGrass[] = {{180, 80}, {100, 650}, {240, 520}};
constexpr MapPoint kCampGrass2[] = {{100, 270}, {490, 210}, {800, 940}, {1350, 870}, {1360, 190}};
constexpr MapPoint kBigTrees3Orange[] = {{250, 420},  {1300, 200}, {1350, 620},
                                         {1370, 950}, {1080, 800}, {410, 620},
                                         {680, 840},  {130, 80},   {1500, 570}};
constexpr MapPoint kBigTrees2Orange[] = {{200, 200},  {450, 300},  {740, 350},
                                         {800, 690},  {1500, 420}, {500, 780},
                                         {100, 1000}, {950, 390},  {300, 860}};
constexpr MapPoint kBigTreesOrange[] = {{150, 750}, {900, 850},  {1300, 500}, {1100, 300},
                                        {830, 150}, {1330, 770}, {380, 510}};
constexpr MapPoint kTrees2[] = {{380, 170},  {645, 177},  {510, 177},
                                {1310, 290}, {1170, 710}, {550, 928}};
constexpr MapPoint kTrees1[] = {{370, 960}, {500, 360}, {1230, 300}, {355, 1050}, {1050, 920}};
constexpr MapPoint kTrees2Orange[] = {{110, 1050}, {810, 935}, {1220, 985}};
constexpr MapPoint kTreeMedium2[] = {{250, 660}};
constexpr MapPoint kTree2Orange2[] = {{330, 1010}};
constexpr MapPoint kTrees3Orange[] = {{70, 280}, {350, 615}, {1410, 405}, {1290, 890}};
constexpr MapPoint kSmallOrange[] = {{720, 678}, {500, 645}};
constexpr MapPoint kSmallOrange2[] = {{220, 840}, {70, 80}};
// Every list has the same element type, so pairing a constructor with the wrong list still
// compiles. Take care with kCampTrees2, kCampTrees and kCampTree1, which feed three different
// constructors.
constexpr BundleSpot kScenery[] = {
    {"createCampTentLarge", kTentsLarge},
    {"createCampTentSmall", kTentsSmall},
    {"createCampCinema", kCinema},
    {"createCampTent2", kTents2},
    {"createCampTent1", kTents1},
    {"createCampCoverBack", kCoversBack},
    {"createCampCoverFront", kCoversFront},
    {"createBgCampBoneBack", kBoneBack},
    {"createBgCampBoneFront", kBonesFront},
    {"createCampBoneBig", kBonesBig},
    {"createCampTree2Bundles", kCampTrees2},
    {"createCampTreeBundles", kCampTrees},
    {"createBgCampTree1", kCampTree1},
    {"createBgTree2Yellow", kTrees2Yellow},
    {"createCampGrassBundles", kCampGrass},
    {"createCampGrassBundles2", kCampGrass2},
    {"createBigTreeBundles3Orange", kBigTrees3Orange},
    {"createBigTreeBundles2Orange", kBigTrees2Orange},
    {"createBigTreeBundlesOrange", kBigTreesOrange},
    {"createBgTree2", kTrees2},
    {"createBgTree1", kTrees1},
    {"createBgTree2Orange", kTrees2Orange},
    {"createBgTreeMedium2", kTreeMedium2},
    {"createBgTree2Orange2", kTree2Orange2},
    {"createBgTree3Orange", kTrees3Orange},
    {"createBgTreeSmallOrange", kSmallOrange},
    {"createBgTreeSmallOrange2", kSmallOrange2},
};

constexpr UnitSpot kAnimals[] = {
    {.constructor = "createRat", .at = {550, 90}},
    {.constructor = "createRat", .at = {50, 530}},
    {.constructor = "createFox", .at = {1250, 140}},
    {.constructor = "createFox", .at = {1050, 930}},
    {.constructor = "createFox", .at = {500, 935}},
    {.constructor = "createDeer", .at = {140, 780}},
    {.constructor = "createDeer", .at = {1200, 310}},
    {.constructor = "createElk", .at = {1300, 800}},
    {.constructor = "createElk", .at = {350, 520}},
    {.constructor = "createElk", .at = {800, 700}},
};

// The pole tank knows nothing of the post; this table joins the two by tying the screen's
// unlockAreaOne to the handler that holds the reference.
constexpr HookRow kHooks[] = {
    {ScreenHook::goShowMovie, goShowMovie},
    {ScreenHook::unlockAreaOne, openSmallPost},
};

}  // namespace

// Designated initializers must follow the order in which ScreenDef declares its fields, so a new
// entry cannot go just anywhere. Here stem is "mapCenter" and differs from mapName, so neither can
// be derived from the other. No enemies or boss are set.
constexpr ScreenDef kMapCenterCenter{.stage = 2,
                                     .builder = "buildMapCenterCenter",
                                     .mapName = "mapCenterCenter",
                                     .stem = "mapCenter",
                                     .word = "two",
                                     .music = "earth",
                                     .module = "roofCenter",
                                     .exits = kExits,
                                     .level = {.base = 1},
                                     .storyOnEntry = StoryStep{"warningStory", 1, 2},
                                     .camps = kCamps,
                                     .gates = kGates,
                                     .keyItems = kKeyItems,
                                     .townspeople = kTownspeople,
                                     .boards = kBoards,
                                     .campfire = MapPoint{1050, 670},
                                     .props = kProps,
                                     .bundles = kScenery,
                                     .animals = kAnimals,
                                     .hooks = kHooks,
                                     .extra = buildHubCamp};

}  // namespace game
