// The Guardian's screen east of stage 5, with the blue-ring gate and a dungeon entrance.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr WallBox kWallBoxes[] = {
    {.area = {575, 0, 38, 60}, .wall = false, .isMapObject = true},
    {.area = {776, 0, 40, 60}, .wall = false, .isMapObject = true},
};

constexpr ExitRow kExits[] = {
    {.area = {0, 280, 10, 180},
     .toStage = 5,
     .heroX = 1560,
     .heroY = 380,
     .robotX = 1550,
     .robotY = 370},
    {.area = {615, 0, 168, 15}, .toStage = 15, .heroY = 1030, .robotY = 1025},
    {.area = {1477, 53, 21, 26},
     .toStage = 24,
     .heroX = 190,
     .heroY = 90,
     .robotX = 180,
     .robotY = 80,
     .setsUnderGround = true},
};

constexpr WaveUnit kWaveUnits[] = {
    {"createEnemyScifiArcherDark", {1500, 380}, MapPoint{1460, 380}, 1000},
    {"createEnemyMinionDark", {1420, 510}, MapPoint{1420, 410}, 1200},
    {"createEnemyScifiArcherDark", {1350, 600}, MapPoint{1380, 500}, 1400},
};
constexpr WaveRow kWaves[] = {{Wave::callAdditionalEnemies2, kWaveUnits}};

}  // namespace

constexpr ScreenDef kMapRightUp{.stage = 8,
                                .builder = "buildMapRightUp",
                                .mapName = "mapRightUp",
                                .stem = "mapRightUp",
                                .word = "eight",
                                .music = "lurking",
                                .module = "roofRightUp",
                                .secondRoof = true,
                                .wallBoxes = kWallBoxes,
                                .exits = kExits,
                                .bloodMoon = {.kind = BloodMoonTest::Kind::afterHuge,
                                              .beaten = {"bloodKing", "tarnished"},
                                              .drawTo = 1},
                                .level = {.base = 7,
                                          .baseUntilBeaten = "caged",
                                          .baseOnceBeaten = 11,
                                          .bloodMoonOnceBeaten = "caged"},
                                .storyOnEntry = StoryStep{"warningStory", 2, 3},
                                .waves = kWaves};

}  // namespace game
