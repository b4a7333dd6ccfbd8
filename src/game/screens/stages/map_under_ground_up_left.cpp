// The north-western cave between stages 19 and 21.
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

}  // namespace

constexpr ScreenDef kMapUnderGroundUpLeft = cave({.stage = 26,
                                                  .builder = "buildMapUnderGroundUpLeft",
                                                  .mapName = "mapUnderGroundUpLeft",
                                                  .stem = "underGroundUpLeft",
                                                  .word = "twentysix",
                                                  .roofShapes = kWalls,
                                                  .exits = kExits,
                                                  .level = {.base = 21}});

}  // namespace game
