// The cave below the first screen's hole, crossing to stages 21, 25 and 23.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

// The slope in the south-west, the one wall that is not a box.
constexpr double kPentagon[] = {225, 1265, 225, 1555, 518, 1555, 518, 1300, 470, 1265};

constexpr RoofShape kWalls[] = {
    {.box = sides(0, 105, 0, 1005)},      {.box = sides(0, 105, 1080, 1620)},
    {.box = sides(318, 548, 250, 1005)},  {.box = sides(548, 740, 255, 391)},
    {.box = sides(810, 1000, 460, 628)},  {.box = sides(244, 990, 0, 131)},
    {.box = sides(548, 855, 790, 1005)},  {.box = sides(975, 1080, 0, 628)},
    {.box = sides(975, 1080, 660, 1620)}, {.outline = kPentagon},
    {.box = sides(655, 855, 1005, 1374)}, {.box = sides(225, 1080, 1555, 1620)},
};

constexpr ExitRow kExits[] = {
    {.area = {105, 1610, 120, 10},
     .toStage = 1,
     .heroX = 1400,
     .heroY = 1000,
     .robotX = 1410,
     .robotY = 990,
     .setsUnderGround = true},
    {.area = {105, 0, 139, 10}, .toStage = 21, .heroY = 1540, .robotY = 1550},
    {.area = {0, 1005, 10, 70},
     .toStage = 25,
     .heroX = 1550,
     .heroY = 60,
     .robotX = 1560,
     .robotY = 70},
    {.area = {1060, 630, 10, 30},
     .toStage = 23,
     .heroX = 100,
     .heroY = 350,
     .robotX = 110,
     .robotY = 360},
};

}  // namespace

constexpr ScreenDef kMapUnderGroundDown = cave({.stage = 22,
                                                .builder = "buildMapUnderGroundDown",
                                                .mapName = "mapUnderGroundDown",
                                                .stem = "underGroundDown",
                                                .word = "twentytwo",
                                                .width = 1080,
                                                .height = 1620,
                                                .roofShapes = kWalls,
                                                .exits = kExits,
                                                .level = {.base = 13}});

}  // namespace game
