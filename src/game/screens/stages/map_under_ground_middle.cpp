// The middle cave between stages 22 and 24: open ground without gates or puzzles, whose enemies
// come at the hero's own level.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// Each box gives west, east, north and south edges. Boxes that meet close the ground between them:
// the three from x 302 to 1400 form one bar from y 470, and the block at x 750 to 1010 reaches
// down to the south wall at 1035. So the south-west and south-east floors join only through the
// chamber under the bar, past either side of that block. At the screen's edges the boxes must
// leave the ways in open: in the west, 306 down to 400.
constexpr RoofShape kWalls[] = {
    {.box = sides(0, 327, 0, 306)},        {.box = sides(0, 1620, 0, 53)},
    {.box = sides(302, 620, 470, 850)},    {.box = sides(460, 1280, 195, 303)},
    {.box = sides(620, 1135, 470, 558)},   {.box = sides(1400, 1620, 0, 303)},
    {.box = sides(750, 1010, 805, 1035)},  {.box = sides(1130, 1400, 470, 845)},
    {.box = sides(1540, 1620, 400, 1080)}, {.box = sides(0, 113, 400, 1080)},
    {.box = sides(113, 1620, 1035, 1080)},
};

// The areas are in this cave's coordinates and must lie in the gaps of the walls: the western one
// spans y 306 to 396 in a gap of 306 to 400. The landing points are in the other stage's
// coordinates, which is why a heroY of 1150 can exceed this cave's southern edge. Stage 22 is
// entered at x 990, west of the small rocks at 1010 and 1025 that may still close its east gap.
constexpr ExitRow kExits[] = {
    {.area = {0, 306, 10, 90},
     .toStage = 22,
     .heroX = 990,
     .heroY = 650,
     .robotX = 980,
     .robotY = 660},
    {.area = {1610, 306, 10, 95},
     .toStage = 24,
     .heroX = 60,
     .heroY = 1150,
     .robotX = 70,
     .robotY = 1160},
};

// Two chests stand alone, without tents or guards, each while it is shut.
constexpr CampRow kCamps[] = {
    {.tent = {.constructor = "createBgTeasureBox3",
              .at = {850, 155},
              .treasure = "gold",
              .treasureKey = "twentythree",
              .when = {{"treasure", "twentythree"}}}},
    {.tent = {.constructor = "createBgTeasureBox2",
              .at = {630, 590},
              .treasure = "lithium",
              .treasureKey = "secondtwentythree",
              .when = {{"treasure", "secondtwentythree"}}}},
};

// One level range serves every enemy here, so a row names only its constructor and place.
constexpr UnitSpot at(std::string_view constructor, MapPoint where) {
    return {.constructor = constructor, .at = where, .level = base(0, 1)};
}
// The cave's own, none by the ways in.
constexpr UnitSpot kEnemies[] = {
    at("createEnemyBat", {600, 120}),     at("createEnemyBat", {1100, 380}),
    at("createEnemyBat", {200, 700}),     at("createEnemyBat", {1470, 700}),
    at("createEnemyAssasin", {400, 120}), at("createEnemyAssasin", {1200, 120}),
    at("createEnemyAssasin", {700, 380}), at("createEnemyAssasin", {880, 650}),
    at("createEnemyAssasin", {500, 950}), at("createEnemyAssasin", {1300, 950}),
    at("createEnemyMech", {1000, 120}),   at("createEnemyMech", {400, 390}),
    at("createEnemyMech", {1060, 700}),   at("createEnemyMech", {1450, 500}),
    at("createEnemyMech", {250, 950}),    at("createEnemySpider", {720, 650}),
    at("createEnemySpider", {1100, 950}), at("createEnemySpider", {200, 500}),
};

// Side torches: one on the east wall, one turned to face east on the west wall.
constexpr PropSpot kProps[] = {
    {.constructor = "createBgTorchSide", .at = {1535, 600}},
    {.constructor = "createBgTorchSide", .at = {118, 600}, .mirror = -1},
};

// Scenery points are fixed, not scattered, so a wall that moves needs these lists checked against
// it.
constexpr MapPoint kBonesRight[] = {{380, 90},  {1000, 360}, {150, 880},
                                    {680, 900}, {1250, 900}, {1480, 420}};
constexpr MapPoint kBonesLeft[] = {{520, 80},  {1300, 80},  {250, 420},
                                   {900, 600}, {1450, 850}, {1080, 1000}};
constexpr MapPoint kBones2[] = {{700, 100},  {1340, 360}, {160, 560},
                                {1040, 620}, {420, 900},  {1480, 1000}};
constexpr MapPoint kBones3[] = {{360, 200},  {800, 420},  {1200, 420}, {700, 700},
                                {220, 1000}, {1050, 850}, {1460, 620}};
// Each torch hangs just under the south face of a wall: y 60 below the north wall's 53, 565 below
// the bar's 558.
constexpr MapPoint kTorches[] = {{460, 60},   {900, 60},  {1340, 60}, {880, 565},
                                 {1250, 850}, {380, 860}, {1470, 320}};
constexpr MapPoint kGrass[] = {{340, 150},  {560, 170},  {780, 90},    {1040, 150}, {1260, 170},
                               {1380, 120}, {150, 350},  {500, 330},   {820, 350},  {1180, 340},
                               {1500, 360}, {200, 620},  {160, 800},   {300, 960},  {600, 880},
                               {700, 980},  {1060, 920}, {1200, 1000}, {1480, 900}, {1470, 560},
                               {1080, 640}, {780, 620},  {660, 760},   {950, 760}};
// A point list is built only through its row here, which pairs it with a constructor.
constexpr BundleSpot kScenery[] = {
    {"createBgCampBoneRight", kBonesRight},
    {"createBgCampBoneLeft", kBonesLeft},
    {"createBgCampBone2", kBones2},
    {"createBgCampBone3", kBones3},
    {"createBgTorch", kTorches},
    {"createBrownGrassMiniBundles", kGrass},
};

}  // namespace

// No width or height is given, while the walls assume 1620 by 1080. With no gates or key items,
// only the chests depend on saved flags. The fields must stay in the order ScreenDef declares
// them, as C++ demands of designated initializers.
constexpr ScreenDef kMapUnderGroundMiddle = cave({.stage = 23,
                                                  .builder = "buildMapUnderGroundMiddle",
                                                  .mapName = "mapUnderGroundMiddle",
                                                  .stem = "underGroundMiddle",
                                                  .word = "twentythree",
                                                  .roofShapes = kWalls,
                                                  .exits = kExits,
                                                  .level = {.base = 1, .heroLevel = true},
                                                  .camps = kCamps,
                                                  .enemies = kEnemies,
                                                  .campfire = MapPoint{880, 750},
                                                  .props = kProps,
                                                  .bundles = kScenery});

}  // namespace game
