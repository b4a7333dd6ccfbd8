// The Huge boss's screen in the far north-west, with the yellow-ring gate.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 90, 0, 1035)},         {.box = sides(0, 1620, 0, 120)},
    {.box = sides(0, 1376, 904, 1080)},     {.box = sides(1514, 1620, 904, 1080)},
    {.box = sides(1575, 1620, 0, 904)},     {.box = sides(710, 850, 120, 453)},
    {.box = sides(710, 850, 623, 904)},     {.box = sides(90, 557, 410, 450)},
    {.box = sides(1105, 1338, 290, 729)},   {.box = sides(1376, 1428, 1040, 1080)},
    {.box = sides(1464, 1514, 1040, 1080)},
};

constexpr ExitRow kExits[] = {
    {.area = {1420, 200, 25, 30},
     .toStage = 26,
     .heroX = 90,
     .heroY = 100,
     .robotX = 100,
     .robotY = 110},
    {.area = {1429, 1070, 35, 10},
     .toStage = 18,
     .heroX = 1440,
     .heroY = 70,
     .robotX = 1450,
     .robotY = 60},
};

constexpr WaveUnit kWaveUnits[] = {
    {"createEnemyWarrior", {600, 510}},
    {"createEnemyCaster", {550, 550}},
};
constexpr WaveRow kWaves[] = {{Wave::callAdditionalEnemies3, kWaveUnits}};

}  // namespace

constexpr ScreenDef kMapLeftLeftUpAbove{.stage = 19,
                                        .builder = "buildMapLeftLeftUpAbove",
                                        .mapName = "mapLeftLeftUpAbove",
                                        .stem = "mapLeftLeftUpAbove",
                                        .word = "nineteen",
                                        .music = "lurking",
                                        .walls = WallForm::rectangles,
                                        .roofLayer = ScreenLayer::effects,
                                        .roofShapes = kWalls,
                                        .exits = kExits,
                                        .level = {.base = 20},
                                        .waves = kWaves};

}  // namespace game
