// The eastern cave below stages 4, 8 and 12.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 40, 0, 1143)},       {.box = sides(0, 40, 1200, 1620)},
    {.box = sides(40, 170, 0, 365)},      {.box = sides(175, 260, 540, 1000)},
    {.box = sides(360, 840, 460, 565)},   {.box = sides(303, 1050, 0, 244)},
    {.box = sides(410, 600, 770, 1103)},  {.box = sides(600, 1030, 770, 888)},
    {.box = sides(1020, 1080, 0, 1620)},  {.box = sides(385, 475, 1265, 1510)},
    {.box = sides(600, 815, 1040, 1280)}, {.box = sides(385, 1080, 1510, 1620)},
    {.box = sides(40, 245, 1200, 1620)},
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
                                                 .level = {.base = 1, .heroLevel = true}});

}  // namespace game
